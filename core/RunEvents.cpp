#include "core/RunEvents.h"

#include <algorithm>

namespace jurex {

void RunEvents::Join(IRunListener& listener) {
  if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end())
    m_listeners.push_back(&listener);
}

void RunEvents::Leave(IRunListener& listener) {
  // Left as a gap while an event is being told, so that the others keep their places.
  std::replace(m_listeners.begin(), m_listeners.end(), &listener, static_cast<IRunListener*>(nullptr));
  if (m_depth == 0) std::erase(m_listeners, nullptr);
}

void RunEvents::Tell(const RunEvent& event) {
  // A listener may cause another event (the autosave's file dialog changes the options): that one
  // reaches every listener before the rest hear this one.
  ++m_depth;
  const std::size_t count = m_listeners.size();
  for (std::size_t i = 0; i < count; ++i)
    if (IRunListener* listener = m_listeners[i]) listener->OnRunEvent(event);
  if (--m_depth == 0) std::erase(m_listeners, nullptr);
}

}  // namespace jurex
