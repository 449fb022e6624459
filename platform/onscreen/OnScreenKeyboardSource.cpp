#include "platform/onscreen/OnScreenKeyboardSource.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "platform/keymap/TranslatedKey.h"
#include "platform/onscreen/OnScreenKeys.h"

namespace jurex {
namespace {

QString ButtonName(int keypad, const char* keyName) {
  return (keypad == 0 ? QStringLiteral("operator_") : QStringLiteral("keypad%1_").arg(keypad)) +
         QString::fromLatin1(keyName);
}

}  // namespace

OnScreenKeyboardSource::OnScreenKeyboardSource() : window_(std::make_unique<QWidget>()) {
  // The window never takes the keyboard focus: keys typed elsewhere must not press its buttons.
  window_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  window_->setWindowTitle(QStringLiteral("Keypads"));
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(6, 6, 6, 6);
  Rebuild();
}

OnScreenKeyboardSource::~OnScreenKeyboardSource() = default;

void OnScreenKeyboardSource::SetKeypadCount(int count) {
  count = std::clamp(count, 1, kMaxKeypads);
  if (count == keypadCount_) return;
  keypadCount_ = count;
  Rebuild();
}

void OnScreenKeyboardSource::Rebuild() {
  delete content_;
  content_ = new QWidget(window_.get());
  auto* row = new QHBoxLayout(content_);
  row->setContentsMargins(0, 0, 0, 0);
  for (int keypad = 1; keypad <= keypadCount_; ++keypad) row->addWidget(MakePad(keypad));
  row->addWidget(MakePad(0));
  window_->layout()->addWidget(content_);
  window_->adjustSize();
}

QWidget* OnScreenKeyboardSource::MakePad(int keypad) {
  auto* box = new QGroupBox(keypad == 0 ? QStringLiteral("Operator keyboard") : QStringLiteral("Keypad %1").arg(keypad));
  auto* grid = new QGridLayout(box);
  grid->setSpacing(2);
  grid->setContentsMargins(4, 4, 4, 4);
  for (const OnScreenKey& key : keypad == 0 ? OperatorKeys() : KeypadKeys()) {
    auto* button = new QPushButton(QString::fromLatin1(key.label), box);
    button->setObjectName(ButtonName(keypad, key.name));
    button->setFocusPolicy(Qt::NoFocus);
    // Compact enough that five keypads and the operator's pad fit beside each other on a
    // 1280-pixel screen and below the console on a 1024-pixel one.
    button->setMinimumSize(34, 28);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const bool numLockKey = keypad != 0 && std::strcmp(key.name, kNumLockKeyName) == 0;
    if (numLockKey) {
      button->setCheckable(true);
      button->setChecked(numLock_[static_cast<std::size_t>(keypad - 1)]);
      QObject::connect(button, &QPushButton::toggled,
                       [this, keypad](bool on) { numLock_[static_cast<std::size_t>(keypad - 1)] = on; });
    }
    const OnScreenKey* entry = &key;
    QObject::connect(button, &QPushButton::pressed, [this, keypad, entry] { Send(keypad, *entry, false); });
    QObject::connect(button, &QPushButton::released, [this, keypad, entry] { Send(keypad, *entry, true); });
    grid->addWidget(button, key.row, key.column, key.rowSpan, key.columnSpan);
  }
  return box;
}

void OnScreenKeyboardSource::Send(int keypad, const OnScreenKey& key, bool released) {
  const bool numLock = keypad == 0 || numLock_[static_cast<std::size_t>(keypad - 1)];
  const std::uint16_t vkey = !numLock && key.vkeyNumLockOff != 0 ? key.vkeyNumLockOff : key.vkey;
  const DeviceHandle device = keypad == 0 ? OperatorDevice() : KeypadDevice(keypad);
  Deliver(MakeKeyEvent(device, TranslatedKey{vkey, key.flags}, released));
}

QAbstractButton* OnScreenKeyboardSource::Button(int keypad, const char* keyName) const {
  return window_->findChild<QAbstractButton*>(ButtonName(keypad, keyName));
}

bool OnScreenKeyboardSource::DoRegister(std::uint32_t) {
  if (!window_->isVisible()) window_->show();
  return true;
}

void OnScreenKeyboardSource::PlaceBesideConsole(QWidget& console) {
  QWidget& keypads = *window_;
  const QScreen* screen = console.screen() ? console.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  keypads.adjustSize();
  const QSize pads = keypads.frameGeometry().size();
  const int padsTop = std::max(available.top(), available.bottom() + 1 - pads.height());
  keypads.move(available.left() + std::max(0, (available.width() - pads.width()) / 2), padsTop);
  const QRect frame = console.frameGeometry();
  if (frame.bottom() >= padsTop) {
    const int top = std::max(available.top(), padsTop - frame.height());
    console.move(frame.left(), top);
  }
}

}  // namespace jurex
