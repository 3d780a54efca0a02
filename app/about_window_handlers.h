// What the About window passes its notifications on to: the handlers of its
// controls, of its resizing and of its own close. The About object provides
// them; the window knows nothing else of whoever does.
#pragma once

class AboutWindowHandlers {
 public:
  virtual void Command1_Click() = 0;
  virtual void Command2_Click() = 0;
  virtual void Check1_Click() = 0;
  virtual void HScroll1_Change() = 0;
  virtual void Timer1_Timer() = 0;
  virtual void Form_Resize() = 0;
  // The window's own close (close box, system menu) unloads it.
  virtual void Unload() = 0;

 protected:
  // The window never owns its handlers.
  ~AboutWindowHandlers() = default;
};
