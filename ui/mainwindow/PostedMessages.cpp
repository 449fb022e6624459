/*
 * Carries posted private messages as one Qt custom event type and dispatches them through a linear
 * list of handlers.
 */
#include "ui/mainwindow/PostedMessages.h"

#include <QCoreApplication>

namespace jurex {

PostedMessageEvent::PostedMessageEvent(const PostedMessage& message) : QEvent(EventType()), m_message(message) {}

QEvent::Type PostedMessageEvent::EventType() {
  // Function-local static: the type is registered once, and every later call reuses it.
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void PostWindowMessage(QObject* receiver, const PostedMessage& message) {
  QCoreApplication::postEvent(receiver, new PostedMessageEvent(message));
}

void MessageMap::Add(std::uint32_t message, Handler handler) { m_entries.push_back({message, std::move(handler)}); }

std::optional<int> MessageMap::Dispatch(const PostedMessage& message) const {
  // Entries are searched in insertion order, so with duplicate message values the first added
  // handler wins.
  for (const Entry& entry : m_entries)
    if (entry.message == message.message) return entry.handler(message.wParam, message.lParam);
  return std::nullopt;
}

}  // namespace jurex
