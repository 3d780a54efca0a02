#include "tools/credits_render/run/offscreen_about.h"

#include <QCoreApplication>
#include <QEvent>

#include "scene/font_class.h"
#include "tools/credits_render/run/offscreen_pic_main.h"

namespace credits_render {

OffscreenAbout::OffscreenAbout(QSize size, QStringList handOver)
    : handOver_(std::move(handOver)), about_(nullptr, offscreenPicMain(size)) {}

void OffscreenAbout::open() {
  about_.Load();
  about_.main(handOver_);
}

void OffscreenAbout::reopen() {
  about_.Command1_Click();
  // No event loop runs here, so Qt's deferred deletion would keep every
  // closed window and its controls until the end of the run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  open();
}

bool OffscreenAbout::drawFrame() {
  const long before = about_.framesDrawn();
  about_.Timer1_Timer();
  return about_.framesDrawn() == before + 1;
}

void OffscreenAbout::skipFrames(std::int64_t count) { about_.sceneObject()->skipFrames(count); }

const fontClass& OffscreenAbout::scene() const { return *about_.sceneObject(); }

QImage OffscreenAbout::grabFrame() const {
  // Every picMain of this About object is made by offscreenPicMain.
  const auto* picMain = dynamic_cast<const OffscreenPicMain*>(about_.picMainSurface());
  return picMain != nullptr ? picMain->grab() : QImage();
}

}  // namespace credits_render
