/*
 * Builds and runs the window of on-screen pads. Rebuild lays out one group box per shown keypad
 * plus the operator's pad, and MakePad fills each box from the key tables with buttons whose press
 * and release go through Send. Send picks the virtual key by the pad's NumLock state and delivers
 * the event under the pad's current device handle. Pads and buttons are found again by object
 * names built from the pad name and key name. Plug changes and count changes report arrival or
 * removal only for shown pads, and each plug-in takes a fresh handle from nextDevice_. Rebuild
 * remakes every button, so it follows each change to count, columns or compactness.
 */
#include "platform/onscreen/OnScreenKeyboardSource.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "platform/keymap/TranslatedKey.h"
#include "platform/onscreen/KeypadsPlacement.h"
#include "platform/onscreen/OnScreenKeys.h"

namespace jurex {
namespace {

// The operator's pad is pad 0 and has its own name; keypads are keypad1, keypad2 and so on, the
// group box names that ShowPlugged looks up.
QString PadName(int keypad) {
  return keypad == 0 ? QStringLiteral("operator") : QStringLiteral("keypad%1").arg(keypad);
}

// Gives each button a name unique in the window, e.g. keypad 3's Enter is keypad3_enter and the
// operator's is operator_enter, so findChild in Button finds exactly that key.
QString ButtonName(int keypad, const char* keyName) {
  return PadName(keypad) + QLatin1Char('_') + QString::fromLatin1(keyName);
}

// ShowPlugged tells the plug button from the keys by this name alone, so a key named the same
// would be taken for the plug.
constexpr char kPlugButtonName[] = "plug";

// NumLock on shows as a keypad's lit LED: a green key with black text, the same in every theme;
// off, the key looks like the others.
void ShowNumLock(QPushButton& button) {
  // Starts from the parent's palette each time, so unchecking returns the button to the theme's
  // colors instead of keeping the green ones.
  QPalette palette = button.parentWidget() ? button.parentWidget()->palette() : QPalette();
  if (button.isChecked()) {
    palette.setColor(QPalette::Button, QColor(0x5C, 0xFF, 0x5C));
    palette.setColor(QPalette::ButtonText, Qt::black);
  }
  button.setPalette(palette);
}

}  // namespace

OnScreenKeyboardSource::OnScreenKeyboardSource()
    : window_(std::make_unique<QWidget>()), docked_(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
  // First handles: the operator's pad gets kDeviceBase and keypad n gets kDeviceBase + n; pads
  // plugged in again take theirs from nextDevice_.
  for (std::size_t pad = 0; pad < pads_.size(); ++pad) pads_[pad].device = kDeviceBase + pad;
  // The window never takes the keyboard focus: keys typed elsewhere must not press its buttons.
  window_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  window_->setWindowTitle(QCoreApplication::translate("OnScreenKeyboardSource", "Keypads"));
  // This layout stays for the window's lifetime; Rebuild swaps only the content widget inside it.
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(6, 6, 6, 6);
  // Builds the pads at the default count of five until a caller sets another.
  Rebuild();
}

OnScreenKeyboardSource::~OnScreenKeyboardSource() = default;

void OnScreenKeyboardSource::SetKeypadCount(int count) {
  // Out-of-range counts are clamped: 0 shows one keypad, 9 shows five.
  count = std::clamp(count, 1, kMaxKeypads);
  // An unchanged count neither reports devices nor rebuilds the window.
  if (count == keypadCount_) return;
  // Pads taken away are gone as if unplugged; pads added arrive.
  for (int keypad = count + 1; keypad <= keypadCount_; ++keypad)
    if (Plugged(keypad)) ReportRemoved(KeypadDevice(keypad));
  for (int keypad = keypadCount_ + 1; keypad <= count; ++keypad)
    if (Plugged(keypad)) ReportArrived(KeypadDevice(keypad), KeypadPort(keypad));
  // Set only after both loops, which read the old count as their bound.
  keypadCount_ = count;
  Rebuild();
}

std::string OnScreenKeyboardSource::KeypadPort(int keypad) {
  // Depends only on the pad number, so a pad keeps its port across unplug and plug-in while its
  // handle changes.
  return keypad == 0 ? "on-screen operator keyboard" : "on-screen keypad " + std::to_string(keypad);
}

void OnScreenKeyboardSource::SetPlugged(int keypad, bool plugged) {
  // at() throws for a pad outside 0 to 5; pads hidden beyond the count may still change state,
  // with nothing reported for them.
  Pad& pad = pads_.at(static_cast<std::size_t>(keypad));
  if (pad.plugged == plugged) return;
  pad.plugged = plugged;
  // A new handle for each plug-in: the first replug gets kDeviceBase + 0x100, the next kDeviceBase
  // + 0x101; unplugging keeps the old handle.
  if (plugged) pad.device = nextDevice_++;
  // Hidden pads change silently; SetKeypadCount reports them if they come into view plugged.
  if (Shown(keypad)) {
    if (plugged) {
      ReportArrived(pad.device, KeypadPort(keypad));
    } else {
      ReportRemoved(pad.device);
    }
    ShowPlugged(keypad);
  }
}

void OnScreenKeyboardSource::ShowPlugged(int keypad) {
  const bool plugged = Plugged(keypad);
  const QString plugName = ButtonName(keypad, kPlugButtonName);
  // No box exists for a pad not shown, e.g. keypad 5 with a count of 3; then there is nothing to
  // update.
  auto* box = window_->findChild<QWidget*>(PadName(keypad));
  if (box == nullptr) return;
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
    if (button->objectName() == plugName) {
      button->setText(plugged ? QCoreApplication::translate("OnScreenKeyboardSource", "Unplug")
                              : QCoreApplication::translate("OnScreenKeyboardSource", "Plug in"));
    } else {
      // Every other button of the pad, keys and NumLock alike, greys out while unplugged.
      button->setEnabled(plugged);
    }
  }
}

void OnScreenKeyboardSource::AnnouncePresentDevices() {
  // Pad 0 and keypads up to the count, so hidden pads are not announced.
  for (int keypad = 0; keypad <= keypadCount_; ++keypad)
    if (Plugged(keypad)) ReportArrived(KeypadDevice(keypad), KeypadPort(keypad));
}

void OnScreenKeyboardSource::Rebuild() {
  // Deleting the old content deletes its buttons and their connections, so no handler capturing a
  // button pointer outlives its button.
  delete content_;
  content_ = new QWidget(window_.get());
  auto* grid = new QGridLayout(content_);
  grid->setContentsMargins(0, 0, 0, 0);
  // The pads left to right, the operator's last, in rows of `columns_` (0: all in one row).
  const int columns = columns_ > 0 ? columns_ : keypadCount_ + 1;
  int at = 0;
  for (int keypad = 1; keypad <= keypadCount_; ++keypad, ++at) grid->addWidget(MakePad(keypad), at / columns, at % columns);
  grid->addWidget(MakePad(0), at / columns, at % columns);
  window_->layout()->addWidget(content_);
  // New buttons start enabled with no plug text; this brings each pad in line with its plug state.
  for (int keypad = 0; keypad <= keypadCount_; ++keypad) ShowPlugged(keypad);
  // A child made while its window is shown stays hidden until shown: its size must count now.
  if (window_->isVisible()) content_->show();
  // Activating first makes sizeHint reflect the new content rather than the old.
  window_->layout()->activate();
  // Shrinks as well as grows: the window takes the size the pads now need.
  window_->resize(window_->sizeHint());
}

QWidget* OnScreenKeyboardSource::MakePad(int keypad) {
  auto* box = new QGroupBox(keypad == 0 ? QCoreApplication::translate("OnScreenKeyboardSource", "Operator keyboard")
                                        : QCoreApplication::translate("OnScreenKeyboardSource", "Keypad %1").arg(keypad));
  box->setObjectName(PadName(keypad));
  auto* grid = new QGridLayout(box);
  grid->setSpacing(2);
  grid->setContentsMargins(4, 4, 4, 4);
  int rows = 0;
  int columns = 0;
  for (const OnScreenKey& key : keypad == 0 ? OperatorKeys() : KeypadKeys()) {
    // The grid's extent over all keys; the plug button goes in the row below, spanning every
    // column: row 6 across 4 columns on a keypad, row 4 across 6 on the operator's pad.
    rows = std::max(rows, key.row + key.rowSpan);
    columns = std::max(columns, key.column + key.columnSpan);
    // Labels are translated in the OnScreenKeys context, the one the key tables mark them with.
    auto* button = new QPushButton(QCoreApplication::translate("OnScreenKeys", key.label), box);
    button->setObjectName(ButtonName(keypad, key.name));
    button->setFocusPolicy(Qt::NoFocus);
    // Compact enough that five keypads and the operator's pad fit beside each other on a
    // 1280-pixel screen and below the console on a 1024-pixel one.
    button->setMinimumSize(compact_ ? 26 : 34, compact_ ? 22 : 28);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Only keypads get a NumLock button; the operator's pad has none.
    const bool numLockKey = keypad != 0 && std::strcmp(key.name, kNumLockKeyName) == 0;
    if (numLockKey) {
      button->setCheckable(true);
      // numLock_ is indexed from 0 for keypad 1 and outlives Rebuild, so a remade button starts in
      // the pad's current state.
      button->setChecked(numLock_[static_cast<std::size_t>(keypad - 1)]);
      ShowNumLock(*button);
      QObject::connect(button, &QPushButton::toggled, [this, keypad, button](bool on) {
        numLock_[static_cast<std::size_t>(keypad - 1)] = on;
        ShowNumLock(*button);
      });
    }
    // The pointer stays valid because it points into the static key tables.
    const OnScreenKey* entry = &key;
    // Press sends a key down and release a key up, so holding the button holds the key.
    QObject::connect(button, &QPushButton::pressed, [this, keypad, entry] { Send(keypad, *entry, false); });
    QObject::connect(button, &QPushButton::released, [this, keypad, entry] { Send(keypad, *entry, true); });
    grid->addWidget(button, key.row, key.column, key.rowSpan, key.columnSpan);
  }
  // Below the keys, the pad's own plug.
  auto* plug = new QPushButton(box);
  plug->setObjectName(ButtonName(keypad, kPlugButtonName));
  plug->setFocusPolicy(Qt::NoFocus);
  plug->setMinimumSize(compact_ ? 26 : 34, compact_ ? 18 : 22);
  // Clicking flips the pad through SetPlugged, which reports the device and updates the pad's
  // buttons.
  QObject::connect(plug, &QPushButton::clicked, [this, keypad] { SetPlugged(keypad, !Plugged(keypad)); });
  grid->addWidget(plug, rows, 0, 1, columns);
  return box;
}

void OnScreenKeyboardSource::Send(int keypad, const OnScreenKey& key, bool released) {
  // Nothing is sent from an unplugged pad.
  if (!Plugged(keypad)) return;
  // The operator's pad always counts as NumLock on.
  const bool numLock = keypad == 0 || numLock_[static_cast<std::size_t>(keypad - 1)];
  // With NumLock off, a key with a navigation twin sends that, e.g. 8 sends Up; keys with 0 there,
  // like Enter, send the same key either way.
  const std::uint16_t vkey = !numLock && key.vkeyNumLockOff != 0 ? key.vkeyNumLockOff : key.vkey;
  // Uses the handle current now, so after a replug events carry the new handle.
  const DeviceHandle device = keypad == 0 ? OperatorDevice() : KeypadDevice(keypad);
  Deliver(MakeKeyEvent(device, TranslatedKey{vkey, key.flags}, released));
}

QAbstractButton* OnScreenKeyboardSource::Button(int keypad, const char* keyName) const {
  // Null when no such button exists, e.g. on a hidden keypad.
  return window_->findChild<QAbstractButton*>(ButtonName(keypad, keyName));
}

bool OnScreenKeyboardSource::DoRegister(std::uint32_t) {
  // Docked keypads are shown by the console that takes them in.
  if (!docked_ && !window_->isVisible()) window_->show();
  return true;
}

void OnScreenKeyboardSource::Arrange(int columns, bool compact) {
  // An unchanged arrangement needs no rebuild.
  if (columns == columns_ && compact == compact_) return;
  columns_ = columns;
  compact_ = compact;
  QFont font = window_->font();
  // Scales from the application font, not the window's, so repeated compact calls stay at 85%
  // instead of shrinking further.
  font.setPointSizeF(compact ? QApplication::font().pointSizeF() * 0.85 : QApplication::font().pointSizeF());
  window_->setFont(font);
  Rebuild();
}

void OnScreenKeyboardSource::PlaceBesideConsole(QWidget& console) {
  // Made once, with the pad count at that time; later calls only place again. The placement calls
  // Arrange back to change columns and key size.
  if (placement_ == nullptr)
    placement_ = new KeypadsPlacement(*window_, console, [this](int columns, bool compact) { Arrange(columns, compact); },
                                      keypadCount_ + 1);
  placement_->Place();
}

}  // namespace jurex
