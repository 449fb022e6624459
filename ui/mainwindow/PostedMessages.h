#pragma once
// Posted private messages on Qt: one custom event type carries (message, wParam, lParam) to a
// window, and a message map dispatches each one to its handler. Posted events of one receiver are
// delivered in the order they were posted, and every nested modal loop (message box, file dialog)
// delivers them too, as the platform's modal loops do.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QEvent>

#include "core/Types.h"

class QObject;

namespace jurex {

class PostedMessageEvent : public QEvent {
 public:
  explicit PostedMessageEvent(const PostedMessage& message);
  // The one event type of all posted private messages.
  static QEvent::Type EventType();
  const PostedMessage& Message() const { return m_message; }

 private:
  PostedMessage m_message;
};

// Queues the message for the receiver; it is handled when its event loop gets to it.
void PostWindowMessage(QObject* receiver, const PostedMessage& message);

// Handlers of private messages, looked up by message value.
class MessageMap {
 public:
  using Handler = std::function<int(std::uintptr_t wParam, std::intptr_t lParam)>;

  void Add(std::uint32_t message, Handler handler);
  // The handler's result, or nothing when no handler is mapped to the message.
  std::optional<int> Dispatch(const PostedMessage& message) const;

 private:
  struct Entry {
    std::uint32_t message;
    Handler handler;
  };
  std::vector<Entry> m_entries;
};

}  // namespace jurex
