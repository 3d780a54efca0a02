// The About object: the program's one About window as an object that
// outlives its on-screen windows. It comes into being at the main window's
// first hand-off and lives until the program ends; each loading makes a new
// window with fresh controls, each close destroys it again, while a, i, the
// GL surface object and the scene object stay.
//
// The handlers of the window and its controls live here; the window only
// passes their notifications on, through AboutWindowHandlers.
#pragma once

#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/about_window.h"
#include "app/about_window_handlers.h"
#include "app/frame_pacer.h"
#include "app/pic_main_surface.h"
#include "scene/about_view.h"
#include "scene/picture_area.h"

class KeyPreview;
class QWidget;
class fontClass;
class openGLcontrolClass;

class About final : public AboutView, public AboutWindowHandlers {
 public:
  // mainWindow is enabled again by every close path (it may be nullptr);
  // makePicMain chooses what kind of surface picMain is.
  About(QWidget* mainWindow, PicMainFactory makePicMain);
  ~About() override;
  About(const About&) = delete;
  About& operator=(const About&) = delete;

  // Loads the window: makes it with its controls at their design values
  // and runs the load sequence, which ends with the window shown. Loading a
  // loaded window does nothing.
  void Load();
  // Hands the names over to the scene: a := upper bound of aName, then
  // a_Name for i = 0 to a.
  void main(QStringList& aName);
  // Unloads the window (Unload in code, or the window's own close): the
  // unload handler runs, then the window goes. Nothing when not loaded.
  void Unload() override;

  DynamicNumber a() const override { return a_; }
  DynamicNumber i() const override { return i_; }
  PictureBox& picMain() override;

  // Handlers.
  void Form_Resize() override;
  void Form_Unload(bool cancel);
  // Returns whether the key was used (Esc).
  bool Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
  void Command1_Click() override;
  void Command2_Click() override;
  void Check1_Click() override;
  void HScroll1_Change() override;
  void Timer1_Timer() override;

  bool isLoaded() const { return window_ != nullptr && !unloading_; }
  // The window of the current loading; nullptr when not loaded.
  AboutWindow* window() const { return isLoaded() ? window_.data() : nullptr; }
  PicMainSurface* picMainSurface() const { return picMain_.get(); }
  // The owned objects, nullptr before their first use.
  openGLcontrolClass* glSurfaceObject() const { return openGL_.get(); }
  fontClass* sceneObject() const { return scene_.get(); }
  // Frames the ticks have drawn since the object was made.
  long framesDrawn() const { return framesDrawn_; }

 private:
  friend class HandlerScope;

  void Form_Load();
  openGLcontrolClass& openGLcontrol();
  fontClass& font();
  void terminateSurface();
  void enableMainWindow();
  void destroyWindow();
  void deleteRetiredWindows();
  bool readyToDraw() const;
  // Waits with a tick's finished frame for its place on the timer's beat.
  void holdFrame();

  QPointer<QWidget> mainWindow_;
  PicMainFactory makePicMain_;

  DynamicNumber a_;
  DynamicNumber i_;

  QPointer<AboutWindow> window_;
  std::unique_ptr<PicMainSurface> picMain_;
  std::unique_ptr<KeyPreview> keyPreview_;
  // Stands for picMain while no window was ever loaded.
  PictureArea designPicture_;

  bool unloading_ = false;
  bool namesHandedOver_ = false;
  bool inTick_ = false;
  long framesDrawn_ = 0;
  FramePacer pacer_;
  // Handlers of this object now on the stack. Windows that unloaded wait in
  // retired_ until none is, so a handler or a tick never outlives its
  // window's controls.
  int handlerDepth_ = 0;
  std::vector<QPointer<AboutWindow>> retired_;

  // Last, so that they go first: the scene reads the rest when it goes.
  std::unique_ptr<openGLcontrolClass> openGL_;
  std::unique_ptr<fontClass> scene_;
};
