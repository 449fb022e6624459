#pragma once
// The operator's window for the judges' phones: the switch that serves the phone page, the page's
// address as text and as a QR code, the evening's join code, the addresses served on, and the
// phones that joined, each with its judge and a button that removes it.
#include <QHostAddress>
#include <QList>
#include <QWidget>

#include <utility>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace jurex {

class WebKeypadSource;

class WebKeypadsWindow : public QWidget {
  Q_OBJECT

 public:
  // port: the page's port when serving is switched on; addresses: those asked for (empty: this
  // machine's loopback and local-network addresses). Public addresses are offered unticked.
  WebKeypadsWindow(WebKeypadSource& source, quint16 port, const QList<QHostAddress>& addresses,
                   QWidget* parent = nullptr);
  ~WebKeypadsWindow() override;

  // Switches serving on or off, as the switch does; false when some address could not be listened
  // on (the window says why).
  bool SetServing(bool on);

 private:
  QList<QHostAddress> TickedAddresses() const;
  void ShowServing();
  void ShowPhones();

  WebKeypadSource& source_;
  quint16 port_;
  QCheckBox* switch_ = nullptr;
  QLabel* url_ = nullptr;
  QLabel* otherUrls_ = nullptr;
  QLabel* qrCode_ = nullptr;
  QLabel* joinCode_ = nullptr;
  QLabel* problem_ = nullptr;
  std::vector<std::pair<QCheckBox*, QHostAddress>> addressBoxes_;
  QWidget* phones_ = nullptr;
  QGridLayout* phonesGrid_ = nullptr;
};

}  // namespace jurex
