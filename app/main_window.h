// The main window `test`: the editable list of credit names, and the
// hand-off of the list to the About window.
#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

class About;
class QLineEdit;
class QListWidget;
class QPushButton;

class test final : public QWidget {
 public:
  // Client area 4680 x 4125 twips.
  static constexpr double kWidth = 4680;
  static constexpr double kHeight = 4125;

  explicit test(QWidget* parent = nullptr);
  ~test() override;
  test(const test&) = delete;
  test& operator=(const test&) = delete;

  // The About object, nullptr before the first hand-off.
  About* aboutForm() const { return about_.get(); }

  QPushButton* Command1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* Command2 = nullptr;
  QListWidget* List1 = nullptr;

  // The names of the last hand-off: the entries in list order, then an
  // empty string.
  QStringList nameList;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void makeControls();
  void Form_Load();
  void Command1_Click();
  void Command2_Click();
  void warnIfNotDrawnAsTyped(const QString& name, int position);
  About& about();

  std::unique_ptr<About> about_;
};
