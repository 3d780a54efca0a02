/*
 * Shows a main window for each test and drives it with simulated clicks. The error sink is set
 * before the window exists and cleared after it has gone, so messages from its whole life land in
 * the fixture's list. A separate watcher polls on a timer for modal message boxes, recording and
 * dismissing them.
 */
#include "windows_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <QPushButton>

#include "app/dialog_font.h"
#include "app/on_screen_pic_main.h"
#include "gl/font_module.h"
#include "support/message_sink.h"

WindowsTest::WindowsTest() {
  // What the program sets at its start, so the tests see what users see.
  useDialogFont();
  FontModule::setErrorSink(messagesTo([this](const QString& message) { errors.append(message); }));
  main_ = std::make_unique<test>();
  main_->show();
}

WindowsTest::~WindowsTest() {
  // The sink captures this, so it is cleared before the fixture dies, but only once the deferred
  // deletions can report nothing more.
  main_.reset();
  runDeferredDeletes();
  FontModule::setErrorSink({});
}

About& WindowsTest::openAbout() {
  QTest::mouseClick(main_->Command1, Qt::LeftButton);
  return *main_->aboutForm();
}

AboutWindow& WindowsTest::aboutWindow() { return *main_->aboutForm()->window(); }

QWindow& WindowsTest::glWindow() {
  return *static_cast<OnScreenPicMain*>(main_->aboutForm()->picMainSurface())->glWindow();
}

void WindowsTest::runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

std::vector<QWidget*> tabChain(QWidget* first) {
  std::vector<QWidget*> chain{first};
  for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled()) chain.push_back(w);
  }
  return chain;
}

MessageBoxWatcher::MessageBoxWatcher(Dismiss how, std::function<bool()> ready) : how_(how), ready_(std::move(ready)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start(10);
}

void MessageBoxWatcher::poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // A later poll may find the same box still open; current_ prevents a second record, and being a
  // QPointer it turns null when the box is destroyed.
  if (box == nullptr || box == current_) return;
  // Leaves current_ unchanged, so the next poll tries this box again.
  if (ready_ && !ready_()) return;
  current_ = box;
  seen.push_back({box->text(), box->windowTitle(), box->icon(), box->buttons().size()});
  if (how_ == Dismiss::PressEscape) {
    QTest::keyClick(box, Qt::Key_Escape);
  } else {
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  }
}
