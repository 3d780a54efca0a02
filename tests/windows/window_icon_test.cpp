// The windows' icon: the icon theme's icon of the program where the theme
// has one, else the pictures built into the program; either way the X
// window carries it (_NET_WM_ICON), which is what a window manager shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "app/main_window.h"
#include "app/window_icon.h"

namespace {

// Names both the picture written into the test's theme and the installed one that the built-in
// icon is compared with.
const QString kIconFile = QStringLiteral("org.example.credits.png");

// An icon theme with the program's icon at 48 pixels, all of one colour.
void writeTheme(const QDir& root, QColor colour) {
  // A failed ASSERT leaves only this function, so the caller has to check for it before going on.
  ASSERT_TRUE(root.mkpath(QStringLiteral("hicolor/48x48/apps")));
  QFile index(root.filePath(QStringLiteral("hicolor/index.theme")));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  // A lookup reads only the folders listed here. Hicolor is the theme that others fall back to, so
  // the icon is found whichever theme is current.
  index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
  // Closing writes out the buffered text, so the index is complete before the theme is looked up.
  index.close();
  QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
  picture.fill(colour);
  ASSERT_TRUE(picture.save(root.filePath(QStringLiteral("hicolor/48x48/apps/") + kIconFile)));
}

// The widths of the pictures in the window's _NET_WM_ICON, in order.
std::vector<std::uint32_t> iconWidthsOnTheWindow(const QWidget& window) {
  // Null when the platform plugin is not X11. The empty list then fails the test's comparison of
  // widths.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return {};
  xcb_connection_t* connection = x11->connection();
  const char name[] = "_NET_WM_ICON";
  // The 1 asks for the atom only if it already exists, and the length leaves out the terminating
  // zero.
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
  if (atom == nullptr) return {};
  // The length limit counts 32-bit units, not bytes. The five built-in sizes need 89354 of them,
  // far below 1 << 24, so the reply holds the whole property.
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom->atom, XCB_ATOM_CARDINAL, 0,
                       1U << 24),
      nullptr);
  std::free(atom);
  std::vector<std::uint32_t> widths;
  if (property != nullptr) {
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(property));
    // Bytes to 32-bit values: one 48 x 48 picture is 2 + 2304 = 2306 values, or 9224 bytes.
    const int count = xcb_get_property_value_length(property) / 4;
    // Each picture: width, height, then width times height pixels.
    for (int k = 0; k + 1 < count; k += 2 + static_cast<int>(values[k] * values[k + 1])) widths.push_back(values[k]);
    // The values lie inside the reply, so it is freed only after the widths have been copied out.
    std::free(property);
  }
  return widths;
}

struct IconCase {
  const char* name;
  bool themeHasIt;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class WindowIcon : public ::testing::TestWithParam<IconCase> {
 protected:
  // Search paths and window icon belong to the whole application, so they are put back for the
  // tests that follow.
  void TearDown() override {
    QIcon::setThemeSearchPaths(searchPaths_);
    QApplication::setWindowIcon(QIcon());
  }

 private:
  // Read when the fixture is constructed, before the test body replaces the paths.
  QStringList searchPaths_ = QIcon::themeSearchPaths();
};

TEST_P(WindowIcon, IsTheThemesOrElseTheBuiltInOneAndTheWindowCarriesIt) {
  QTemporaryDir theme;
  if (GetParam().themeHasIt) {
    ASSERT_NO_FATAL_FAILURE(writeTheme(QDir(theme.path()), Qt::red));
  }
  // Replaces the paths rather than adding to them, so that a theme installed on the machine can't
  // supply the icon. This has to come before the icon is chosen.
  QIcon::setThemeSearchPaths({theme.path()});
  useProgramIcon();

  // QImage comparison also compares formats, so both sides are converted to the same one.
  const QImage shown =
      QApplication::windowIcon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_EQ(shown.size(), QSize(48, 48));
  if (GetParam().themeHasIt) {
    EXPECT_EQ(shown.pixelColor(24, 24), QColor(Qt::red));
  } else {
    // The path is relative, so the test needs the working directory that holds `desktop`; from
    // elsewhere the image is null and the next check fails.
    const QImage installed = QImage(QStringLiteral("desktop/icons/hicolor/48x48/apps/") + kIconFile)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(installed.isNull());
    EXPECT_EQ(shown, installed) << "not the program's own picture";
  }

  test window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const std::vector<std::uint32_t> widths = iconWidthsOnTheWindow(window);
  if (GetParam().themeHasIt) {
    // The theme offers a single fixed size, so no other width may appear.
    EXPECT_EQ(widths, std::vector<std::uint32_t>{48});
  } else {
    EXPECT_EQ(widths, (std::vector<std::uint32_t>{32, 48, 64, 128, 256}));
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, WindowIcon,
                         ::testing::Values(IconCase{"ThemeHasIt", true}, IconCase{"ThemeLacksIt", false}),
                         [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

}  // namespace
