/*
 * Finds the machine's own addresses and ranks them by how far they reach, for choosing where the
 * phones' server listens and for writing the page's address. MachineAddresses collects the
 * addresses of interfaces that are up, DefaultListenAddresses keeps local-network ones first and
 * loopback after, and HostAndPort gives the lower-case form that the Host check compares with.
 */
#include "platform/web/ListenAddresses.h"

#include <QNetworkInterface>

#include <algorithm>

namespace jurex {

AddressReach ReachOf(const QHostAddress& address) {
  if (address.isLoopback()) return AddressReach::kThisComputer;
  bool isIpv4 = false;
  const quint32 v4 = address.toIPv4Address(&isIpv4);
  if (isIpv4) {
    // Private 10/8, 172.16/12 and 192.168/16, and link-local 169.254/16; e.g. 172.20.x.x shifted
    // right by 20 gives 172 << 4 | 1.
    const bool local = (v4 >> 24) == 10 || (v4 >> 20) == (172u << 4 | 1u) || (v4 >> 16) == (192u << 8 | 168u) ||
                       (v4 >> 16) == (169u << 8 | 254u);
    return local ? AddressReach::kLocalNetwork : AddressReach::kPublic;
  }
  // IPv6 unique local addresses, fc00::/7; every other IPv6 address counts as public.
  if (address.protocol() == QAbstractSocket::IPv6Protocol && (address.toIPv6Address()[0] & 0xFE) == 0xFC)
    return AddressReach::kLocalNetwork;
  return AddressReach::kPublic;
}

QList<QHostAddress> MachineAddresses() {
  QList<QHostAddress> addresses;
  for (const QNetworkInterface& card : QNetworkInterface::allInterfaces()) {
    if (!card.flags().testFlag(QNetworkInterface::IsUp)) continue;
    for (const QNetworkAddressEntry& entry : card.addressEntries()) {
      QHostAddress address = entry.ip();
      if (address.isNull() || (address.isLinkLocal() && address.protocol() == QAbstractSocket::IPv6Protocol)) continue;
      // With the scope cleared, the same address found on two interfaces is kept once.
      address.setScopeId(QString());
      if (!addresses.contains(address)) addresses.append(address);
    }
  }
  return addresses;
}

QList<QHostAddress> DefaultListenAddresses(const QList<QHostAddress>& machine) {
  QList<QHostAddress> chosen;
  // Public addresses are never chosen by default.
  for (AddressReach reach : {AddressReach::kLocalNetwork, AddressReach::kThisComputer})
    for (const QHostAddress& address : machine)
      if (ReachOf(address) == reach) chosen.append(address);
  return chosen;
}

QString HostAndPort(const QHostAddress& address, quint16 port) {
  const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                           ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                           : address.toString();
  // Lowered to match the lower-cased Host header in HostAllowed, e.g. [fd00::5]:8742.
  return (host + QLatin1Char(':') + QString::number(port)).toLower();
}

QString PageUrl(const QHostAddress& address, quint16 port) {
  return QStringLiteral("http://") + HostAndPort(address, port) + QLatin1Char('/');
}

}  // namespace jurex
