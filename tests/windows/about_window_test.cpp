// The About window: its design, what its opening sets up, its three close
// paths, and the object that survives them.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <array>

#include "app/on_screen_pic_main.h"
#include "gl/font_module.h"
#include "platform/win/device_context.h"
#include "platform/win/gl_context.h"
#include "windows_fixture.h"

namespace {

using AboutForm = WindowsTest;

TEST_F(AboutForm, HasItsDesignedControlsTabOrderAndFocus) {
  openAbout();
  AboutWindow& window = aboutWindow();
  EXPECT_EQ(window.windowTitle(), "About");
  EXPECT_TRUE(window.isVisible());
  // Fixed size, close box only, a dialog.
  EXPECT_EQ(window.size(), QSize(466, 381));
  // Equal minimum and maximum sizes leave the user nothing to resize, which the size check alone
  // would not show.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_EQ(window.windowType(), Qt::Dialog);
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

  QWidget* picMain = aboutForm().picMainSurface()->widget();
  ASSERT_NE(picMain, nullptr);
  EXPECT_EQ(picMain->parentWidget(), &window);
  // The top 16 pixels lie above the client area, and its GL window covers
  // only the rest (app/gl_window_host.h).
  EXPECT_EQ(picMain->geometry(), QRect(0, -16, 465, 291));
  // Of picMain's 291 rows the first 16 are cut off, so 291 - 16 = 275 remain.
  EXPECT_EQ(glWindow().geometry(), QRect(0, 0, 465, 275));

  struct Expected {
    QWidget* control;
    QString text;
    QRect geometry;
  };
  // Positions count from each control's parent: Frame1's from the window, the others' from Frame1.
  // Text1 at (8, 24) therefore stands at (16, 304) in the window.
  const std::vector<Expected> controls{
      {window.Frame1, "Programm", QRect(8, 280, 449, 89)},
      {window.Text1, "Text1", QRect(8, 24, 65, 19)},
      {window.Check1, QStringLiteral("Стоять"), QRect(80, 24, 57, 17)},
      {window.Label3, "Timer1.Interval = 33", QRect(144, 24, 137, 17)},
      {window.Command2, "Default", QRect(272, 24, 81, 25)},
      {window.Command1, "Close", QRect(360, 24, 81, 25)},
      {window.Label1, QStringLiteral("Быстрее"), QRect(24, 64, 49, 17)},
      {window.HScroll1, QString(), QRect(72, 64, 297, 17)},
      {window.Label2, QStringLiteral("Медленее"), QRect(376, 64, 57, 17)},
  };
  for (const Expected& expected : controls) {
    SCOPED_TRACE(expected.control->objectName().toStdString());
    // QWidget has no common caption, so each kind is asked in its own way; QAbstractButton covers
    // both the check box and the push buttons. HScroll1 matches no cast, and its text stays empty
    // as its row expects.
    QString text;
    if (auto* box = qobject_cast<QGroupBox*>(expected.control)) text = box->title();
    if (auto* edit = qobject_cast<QLineEdit*>(expected.control)) text = edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(expected.control)) text = button->text();
    if (auto* label = qobject_cast<QLabel*>(expected.control)) text = label->text();
    EXPECT_EQ(text, expected.text);
    EXPECT_EQ(expected.control->geometry(), expected.geometry);
    EXPECT_EQ(expected.control->parentWidget(), expected.control == window.Frame1 ? static_cast<QWidget*>(&window) : window.Frame1);
  }
  EXPECT_EQ(window.Command2->toolTip(), QStringLiteral("На моём компе в самый раз интервал таймера 33!"));
  EXPECT_EQ(window.HScroll1->orientation(), Qt::Horizontal);
  EXPECT_EQ(window.HScroll1->minimum(), 1);
  EXPECT_EQ(window.HScroll1->maximum(), 1000);
  EXPECT_EQ(window.HScroll1->singleStep(), 1);
  EXPECT_EQ(window.HScroll1->pageStep(), 1);
  EXPECT_EQ(window.HScroll1->value(), 33);
  EXPECT_FALSE(window.Check1->isChecked());
  EXPECT_EQ(window.Timer1->interval(), 33);
  EXPECT_EQ(window.Timer1->timerType(), Qt::PreciseTimer);
  EXPECT_TRUE(window.Timer1->isActive());

  EXPECT_EQ(window.focusWidget(), picMain);
  // Tab order is not layout order: Command1 comes straight after picMain and Command2 last. The
  // labels and Frame1 take no part.
  const std::vector<QWidget*> expected{picMain, window.Command1, window.Text1, window.HScroll1, window.Check1,
                                       window.Command2};
  EXPECT_EQ(tabChain(picMain), expected);
}

TEST_F(AboutForm, OpeningMakesAContextCurrentOnPicMainWithTheViewOfItsInnerSize) {
  About& about = openAbout();
  // With no context at all, the comparison with wglGetCurrentContext below would still hold, 0
  // against 0, so a real handle is demanded first.
  ASSERT_NE(FontModule::hRC, 0U);
  EXPECT_EQ(FontModule::hDC, about.picMainSurface()->deviceContext());
  EXPECT_EQ(win::wglGetCurrentContext(), FontModule::hRC);
  EXPECT_EQ(win::wglGetCurrentDC(), FontModule::hDC);
  EXPECT_EQ(win::findDeviceContext(FontModule::hDC)->surface, &glWindow());

  // The inner size is picMain's whole 291 rows, not the 275 that its GL window covers, and the
  // viewport follows it.
  EXPECT_EQ(about.picMainSurface()->innerDeviceSize(), QSizeF(465, 291));
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 465);
  EXPECT_EQ(viewport[3], 291);
  // GL stores matrices by column, so element 0 scales x and element 5 scales y. The x scale
  // divides the y scale by the aspect ratio, and the tolerance tells the two heights apart: with
  // 275 rows it would be about 1.4278 instead of 1.51083.
  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  EXPECT_NEAR(projection[0], 1.51083F, 1e-5);  // 2.41421 / (465 / 291)
  EXPECT_NEAR(projection[5], 2.41421F, 1e-5);
}

// Mesa's software rasteriser sizes a window's drawable when a context is
// made current on it, and again only after a swap, which a window not yet
// exposed does not get. A drawable sized before picMain's window had its
// own size kept the first frames to a corner of the picture, and with them
// the header and backdrop copies that the later frames are built from.
TEST_F(AboutForm, FramesAreDrawnAtPicMainsFullSizeFromTheFirst) {
  openAbout();
  // Qt gives window sizes in device-independent pixels while glReadPixels counts device pixels,
  // hence the ratio.
  const QSize size = glWindow().size() * glWindow().devicePixelRatio();
  ASSERT_EQ(size, QSize(465, 275));  // the part of picMain inside the About window
  glClear(GL_COLOR_BUFFER_BIT);  // to the scene's black
  // Outside the drawable nothing is read: the pixel keeps these values.
  std::array<GLubyte, 4> corner{1, 2, 3, 4};
  // GL counts rows from the bottom, so (464, 274) is the top right pixel, the farthest from the
  // origin. A drawable too small in either direction leaves it out.
  glReadPixels(size.width() - 1, size.height() - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
  EXPECT_EQ(corner[0], 0);
  EXPECT_EQ(corner[1], 0);
  EXPECT_EQ(corner[2], 0);
}

TEST_F(AboutForm, MainWindowIgnoresInputAndCannotCloseWhileAboutIsOpen) {
  openAbout();
  test& main = mainWindow();
  EXPECT_FALSE(main.isEnabled());
  EXPECT_TRUE(main.isVisible());
  // Setting text from code works on a disabled window too. The name is thus ready to be added, and
  // only the refused click and key press keep the count at 5.
  main.Text1->setText(QStringLiteral("Zed"));
  QTest::mouseClick(main.Command2, Qt::LeftButton);
  QTest::keyClick(main.Command2, Qt::Key_Space);
  EXPECT_EQ(main.List1->count(), 5);
  // QWidget::close returns false when the window refuses its close event.
  EXPECT_FALSE(main.close());
  EXPECT_TRUE(main.isVisible());

  aboutForm().Command1_Click();
  EXPECT_TRUE(main.isEnabled());
  // The same click with the same text now adds the entry, which shows that the disabled state was
  // what stopped it before.
  QTest::mouseClick(main.Command2, Qt::LeftButton);
  EXPECT_EQ(main.List1->count(), 6);
  EXPECT_TRUE(main.close());
}

// One way to close About. The fixture is passed in, so the lambdas need no captures and find the
// window that is open when they run.
struct ClosePath {
  const char* name;
  std::function<void(WindowsTest&)> close;
};

// googletest finds this by argument-dependent lookup, so it must stay in ClosePath's namespace;
// otherwise failures would print the parameter as raw bytes.
void PrintTo(const ClosePath& c, std::ostream* os) { *os << c.name; }

class AboutClose : public WindowsTest, public ::testing::WithParamInterface<ClosePath> {
 protected:
  void closeByThePath() { GetParam().close(*this); }
};

TEST_P(AboutClose, ReleasesTheContextDestroysTheWindowAndEnablesTheMainWindow) {
  About& about = openAbout();
  // The opening may have left messages of its own, so the list is compared with this copy rather
  // than with an empty one.
  const QStringList messagesOfTheOpening = errors;
  // A QPointer turns null when its object is destroyed, so the checks after the close can ask
  // about objects that may be gone.
  QPointer<AboutWindow> window = about.window();
  QPointer<QTimer> timer = window->Timer1;
  // Both handles are copied before the close, so the later lookups ask about this opening whatever
  // FontModule holds by then.
  const win::HGLRC context = FontModule::hRC;
  const win::HDC dc = FontModule::hDC;

  closeByThePath();
  EXPECT_FALSE(about.isLoaded());
  EXPECT_TRUE(mainWindow().isEnabled());
  // A path that came through the event queue may have seen it deleted.
  EXPECT_TRUE(window == nullptr || !window->isVisible());
  EXPECT_EQ(win::wglGetCurrentContext(), 0U);
  EXPECT_EQ(win::contextOf(context), nullptr);
  EXPECT_EQ(win::findDeviceContext(dc), nullptr);
  // Close and Esc run terminate a second time: it shows nothing.
  EXPECT_EQ(errors, messagesOfTheOpening);

  // Deletion may still be waiting for the event loop, so it is run here before the window and its
  // timer are required to be gone.
  runDeferredDeletes();
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(timer, nullptr);
}


// The last argument names each case after its path, as in Paths/AboutClose.<test>/EscapeKey;
// googletest needs these names unique and free of spaces. Esc goes to the QWindow, so it travels
// through Qt's window event handling to the focused widget, while the other two paths act on
// widgets directly.
INSTANTIATE_TEST_SUITE_P(
    Paths, AboutClose,
    ::testing::Values(
        ClosePath{"CloseButton",
                  [](WindowsTest& t) { QTest::mouseClick(t.aboutWindow().Command1, Qt::LeftButton); }},
        ClosePath{"EscapeKey",
                  [](WindowsTest& t) { QTest::keyClick(t.aboutWindow().windowHandle(), Qt::Key_Escape); }},
        ClosePath{"WindowsOwnClose", [](WindowsTest& t) { t.aboutWindow().close(); }}),
    [](const ::testing::TestParamInfo<ClosePath>& info) { return std::string(info.param.name); });

TEST_F(AboutForm, ObjectIsMadeAtTheFirstHandOffAndReopensWithTheSameSceneInANewContext) {
  EXPECT_EQ(mainWindow().aboutForm(), nullptr);
  About& about = openAbout();
  EXPECT_EQ(about.a().toInt32(), 5);
  // These addresses are kept to show that the second opening uses the same objects instead of
  // equal new ones.
  fontClass* scene = about.sceneObject();
  openGLcontrolClass* surface = about.glSurfaceObject();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(surface, nullptr);
  const win::HGLRC firstContext = FontModule::hRC;
  // Stopped and slowed down when it closes.
  QTest::mouseClick(aboutWindow().Check1, Qt::LeftButton);
  aboutWindow().HScroll1->setValue(500);
  // Confirms that the state really was changed; otherwise the checks for 33, running and unchecked
  // after reopening would prove nothing.
  ASSERT_FALSE(aboutWindow().Timer1->isActive());
  QTest::mouseClick(aboutWindow().Command1, Qt::LeftButton);
  runDeferredDeletes();
  EXPECT_EQ(about.sceneObject(), scene);
  EXPECT_EQ(about.a().toInt32(), 5);

  mainWindow().List1->addItem(QStringLiteral("Zed"));
  // Compares addresses: the second opening must return the very object of the first.
  EXPECT_EQ(&openAbout(), &about);
  EXPECT_EQ(about.sceneObject(), scene);
  EXPECT_EQ(about.glSurfaceObject(), surface);
  EXPECT_NE(FontModule::hRC, firstContext);
  EXPECT_EQ(win::wglGetCurrentContext(), FontModule::hRC);
  EXPECT_EQ(about.a().toInt32(), 6);
  AboutWindow& window = aboutWindow();
  EXPECT_EQ(window.Timer1->interval(), 33);
  EXPECT_TRUE(window.Timer1->isActive());
  EXPECT_FALSE(window.Check1->isChecked());
  EXPECT_EQ(window.HScroll1->value(), 33);
  EXPECT_EQ(window.Label3->text(), "Timer1.Interval = 33");
}

// Records what the load sequence has done when the scene loads its first
// picture through picMain, in the middle of the scene's set-up.
class RecordingPicMain final : public OnScreenPicMain {
 public:
  // The defaults are the opposite of what the test expects (visible, no caption, value 0, no
  // context), so a record never filled in cannot pass.
  struct AtFirstPicture {
    bool seen = false;
    bool windowVisible = true;
    QString caption;
    int scrollValue = 0;
    win::HGLRC current = 0;
    GLint viewport[4] = {};
  };

  // Both arguments are kept as references and must outlive this object.
  RecordingPicMain(QWidget& window, AtFirstPicture& record)
      : OnScreenPicMain(window), window_(window), record_(record) {}

  bool loadPicture(const QString& path, QString& error) override {
    // Only the first picture is recorded, before the base class loads it; later calls would
    // overwrite the state with that of a further advanced set-up.
    if (!record_.seen) {
      record_.seen = true;
      record_.windowVisible = window_.isVisible();
      record_.caption = window_.findChild<QLabel*>("Label3")->text();
      record_.scrollValue = window_.findChild<QScrollBar*>("HScroll1")->value();
      record_.current = win::wglGetCurrentContext();
      glGetIntegerv(GL_VIEWPORT, record_.viewport);
    }
    return OnScreenPicMain::loadPicture(path, error);
  }

 private:
  QWidget& window_;
  AtFirstPicture& record_;
};

TEST_F(AboutForm, LoadSequenceSetsTheControlsAndTheContextBeforeTheSceneAndShowsTheWindowLast) {
  // Declared before about, so it is destroyed after the surface that refers to it.
  RecordingPicMain::AtFirstPicture record;
  QWidget owner;
  About about(&owner, [&record](QWidget& window) -> std::unique_ptr<PicMainSurface> {
    return std::make_unique<RecordingPicMain>(window, record);
  });
  // Load is called directly here, so the owner is disabled by hand; that gives the closing check
  // something to see change.
  owner.setEnabled(false);
  about.Load();
  // Had no picture been loaded, the fields below would hold only their defaults.
  ASSERT_TRUE(record.seen);
  EXPECT_FALSE(record.windowVisible);
  EXPECT_EQ(record.caption, "Timer1.Interval = 33");
  EXPECT_EQ(record.scrollValue, 33);
  EXPECT_NE(record.current, 0U);
  EXPECT_EQ(record.current, FontModule::hRC);
  EXPECT_EQ(record.viewport[2], 465);
  EXPECT_EQ(record.viewport[3], 291);
  ASSERT_TRUE(about.isLoaded());
  EXPECT_TRUE(about.window()->isVisible());
  // The scene put picMain's geometry back after its pictures.
  EXPECT_EQ(about.picMainSurface()->widget()->geometry(), QRect(0, -16, 465, 291));
  QTest::keyClick(about.window()->windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(owner.isEnabled());
}

}  // namespace
