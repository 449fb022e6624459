#pragma once
// The addresses the phones' server may listen on: those of this machine, by how far they reach.
// By default it listens on the loopback and local-network addresses only; a public address only
// when the operator names it.
#include <QList>
#include <QString>
#include <QHostAddress>

namespace jurex {

enum class AddressReach {
  kThisComputer,  // loopback
  kLocalNetwork,  // IPv4 10/8, 172.16/12, 192.168/16 and link-local 169.254/16; IPv6 unique local fc00::/7
  kPublic,        // anything else
};

AddressReach ReachOf(const QHostAddress& address);

// Every address of this machine's interfaces that are up, IPv4 and IPv6, loopback included; not the
// IPv6 link-local ones (a page address would need the interface's zone, which browsers do not take).
QList<QHostAddress> MachineAddresses();
// Of these, the loopback and local-network ones, local-network ones first.
QList<QHostAddress> DefaultListenAddresses(const QList<QHostAddress>& machine);

// "192.168.1.5:8742", "[fd00::5]:8742": as a Host header names the server (lower case).
QString HostAndPort(const QHostAddress& address, quint16 port);
// "http://192.168.1.5:8742/"
QString PageUrl(const QHostAddress& address, quint16 port);

}  // namespace jurex
