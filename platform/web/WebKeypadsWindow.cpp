/*
 * Builds the operator's window for the judges' phones and keeps it in step with the web keypad
 * source. The constructor lays out the widgets, then wires the switch and each address box to
 * SetServing and the source's ServingChanged and PhonesChanged signals to ShowServing and
 * ShowPhones. SetServing only asks the source to serve or stop. What the window shows is redrawn
 * from the source's own state when it signals, so the switch always ends up showing whether the
 * source really serves.
 */
#include "platform/web/WebKeypadsWindow.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/web/ListenAddresses.h"
#include "platform/web/QrCodeImage.h"
#include "platform/web/WebKeypadSource.h"

namespace jurex {
namespace {

// A bold, centred label whose text the operator can select and copy; the object name lets it be
// looked up by name.
QLabel* BigLabel(QWidget* parent, const char* name, int pointSize) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setPointSize(pointSize);
  font.setBold(true);
  label->setFont(font);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

WebKeypadsWindow::WebKeypadsWindow(WebKeypadSource& source, quint16 port, const QList<QHostAddress>& addresses,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), source_(source), port_(port) {
  setWindowTitle(tr("Judges' Phones"));
  auto* layout = new QVBoxLayout(this);

  switch_ = new QCheckBox(tr("Judges' phones as keypads"), this);
  switch_->setObjectName(QStringLiteral("serveSwitch"));
  layout->addWidget(switch_);

  auto* hint = new QLabel(tr("Each judge opens this address on his phone and enters the join code:"), this);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  url_ = BigLabel(this, "pageUrl", 16);
  layout->addWidget(url_);
  qrCode_ = new QLabel(this);
  qrCode_->setObjectName(QStringLiteral("qrCode"));
  qrCode_->setAlignment(Qt::AlignCenter);
  layout->addWidget(qrCode_);
  joinCode_ = BigLabel(this, "joinCode", 22);
  layout->addWidget(joinCode_);
  otherUrls_ = new QLabel(this);
  otherUrls_->setObjectName(QStringLiteral("otherUrls"));
  otherUrls_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  otherUrls_->setWordWrap(true);
  layout->addWidget(otherUrls_);

  // The addresses to serve on: this machine's, the local ones ticked unless others were asked for.
  auto* addressesBox = new QGroupBox(tr("Serve on"), this);
  auto* addressLayout = new QVBoxLayout(addressesBox);
  const QList<QHostAddress> machine = MachineAddresses();
  // Ticked at start: the addresses asked for, or the defaults when none were.
  const QList<QHostAddress> ticked = addresses.isEmpty() ? DefaultListenAddresses(machine) : addresses;
  // Offered: the defaults first, then the machine's other addresses and any asked-for ones, each
  // once. A public machine address that was not asked for is therefore listed but unticked.
  QList<QHostAddress> offered = DefaultListenAddresses(machine);
  for (const QHostAddress& address : machine + addresses)
    if (!offered.contains(address)) offered.append(address);
  for (const QHostAddress& address : offered) {
    QString reach;
    switch (ReachOf(address)) {
      case AddressReach::kThisComputer: reach = tr("this computer only"); break;
      case AddressReach::kLocalNetwork: reach = tr("local network"); break;
      case AddressReach::kPublic: reach = tr("public: reachable from outside this network"); break;
    }
    auto* box = new QCheckBox(address.toString() + QStringLiteral(" (") + reach + QLatin1Char(')'), addressesBox);
    box->setChecked(ticked.contains(address));
    // While serving, any tick change serves again on the new set. While stopped, it only changes
    // what the switch will serve on.
    connect(box, &QCheckBox::toggled, this, [this] {
      if (source_.Serving()) SetServing(true);
    });
    addressLayout->addWidget(box);
    addressBoxes_.emplace_back(box, address);
  }
  layout->addWidget(addressesBox);

  auto* phonesBox = new QGroupBox(tr("Phones"), this);
  auto* phonesLayout = new QVBoxLayout(phonesBox);
  phones_ = new QWidget(phonesBox);
  phonesGrid_ = new QGridLayout(phones_);
  phonesLayout->addWidget(phones_);
  layout->addWidget(phonesBox);

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("problem"));
  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color: #b00000;"));
  layout->addWidget(problem_);
  layout->addStretch(1);

  // The switch drives SetServing. Its own state is set back by ShowServing once the source
  // reports.
  connect(switch_, &QCheckBox::toggled, this, [this](bool on) { SetServing(on); });
  connect(&source_, &WebKeypadSource::ServingChanged, this, &WebKeypadsWindow::ShowServing);
  connect(&source_, &WebKeypadSource::PhonesChanged, this, &WebKeypadsWindow::ShowPhones);
  // The first drawing, before any signal from the source.
  ShowServing();
  ShowPhones();
}

WebKeypadsWindow::~WebKeypadsWindow() = default;

QList<QHostAddress> WebKeypadsWindow::TickedAddresses() const {
  QList<QHostAddress> list;
  for (const auto& [box, address] : addressBoxes_)
    if (box->isChecked()) list.append(address);
  return list;
}

// Clears the last problem first, so an old error never stays beside a new state.
bool WebKeypadsWindow::SetServing(bool on) {
  problem_->clear();
  if (!on) {
    source_.StopServing();
    return true;
  }
  const QList<QHostAddress> addresses = TickedAddresses();
  // With no address ticked, serving stops and the reason is shown; nothing is listened on.
  if (addresses.isEmpty()) {
    source_.StopServing();
    problem_->setText(tr("Tick at least one address to serve the phones on."));
    return false;
  }
  QString error;
  // Once serving, the port stays the same (a free port, when 0 was asked for, is kept).
  const quint16 port = source_.Serving() ? source_.Port() : port_;
  // Serve stops any serving first and emits ServingChanged, so ShowServing redraws. On failure the
  // listener's reasons are shown below.
  const bool ok = source_.Serve(addresses, port, error);
  if (!ok) problem_->setText(error);
  return ok;
}

void WebKeypadsWindow::ShowServing() {
  const bool serving = source_.Serving();
  {
    // Blocked, so setting the switch to match the source does not call SetServing again.
    const QSignalBlocker quiet(switch_);
    switch_->setChecked(serving);
  }
  const QStringList urls = source_.PageUrls();
  // Not serving, or serving with no URL to show: every serving field is emptied.
  if (!serving || urls.isEmpty()) {
    url_->setText(tr("Not serving"));
    qrCode_->clear();
    joinCode_->clear();
    otherUrls_->clear();
    return;
  }
  url_->setText(urls.front());
  // The QR code encodes the first URL's UTF-8 bytes.
  qrCode_->setPixmap(QPixmap::fromImage(QrCodeImage(urls.front().toUtf8(), 6)));
  const QString code = source_.JoinCode();
  // The code is split after its third character for reading aloud, e.g. "abcdef" shows as "abc
  // def".
  joinCode_->setText(tr("Join code: %1").arg(code.left(3) + QLatin1Char(' ') + code.mid(3)));
  // The remaining URLs follow on one line, two spaces apart; with one URL the line is empty.
  otherUrls_->setText(urls.size() > 1 ? tr("Also: %1").arg(urls.mid(1).join(QStringLiteral("  "))) : QString());
}

void WebKeypadsWindow::ShowPhones() {
  // Each item is taken out and its widget deleted, so every redraw starts from an empty grid.
  while (QLayoutItem* item = phonesGrid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const auto phones = source_.Phones();
  if (phones.empty()) {
    phonesGrid_->addWidget(new QLabel(tr("No phone has joined yet."), phones_), 0, 0);
    return;
  }
  int row = 0;
  for (const WebKeypadSource::PhoneInfo& phone : phones) {
    QString seat = tr("not assigned");
    if (phone.judge != 0) seat = tr("Judge %1").arg(phone.judge);
    // The operator's keyboard wins over a judge number when both are set.
    if (phone.operatorKeyboard) seat = tr("operator's keyboard");
    phonesGrid_->addWidget(new QLabel(tr("Phone %1").arg(phone.number), phones_), row, 0);
    phonesGrid_->addWidget(new QLabel(seat, phones_), row, 1);
    phonesGrid_->addWidget(new QLabel(phone.connected ? tr("connected") : tr("away"), phones_), row, 2);
    phonesGrid_->addWidget(new QLabel(phone.address, phones_), row, 3);
    auto* remove = new QPushButton(tr("Remove"), phones_);
    remove->setObjectName(QStringLiteral("removePhone%1").arg(phone.number));
    const int number = phone.number;
    // Queued: the button goes with the rows that the removal rebuilds.
    connect(remove, &QPushButton::clicked, this, [this, number] { source_.RemovePhone(number); }, Qt::QueuedConnection);
    phonesGrid_->addWidget(remove, row, 4);
    ++row;
  }
}

}  // namespace jurex
