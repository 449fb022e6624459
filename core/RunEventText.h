#pragma once
// One line of text for a run event, for logs and tests: its name and its fields, such as
// "VoteDecided(picture=3 result=7.3 judges=7,8,7)". Judges not in use are left out.
#include <string>

#include "core/RunEvents.h"

namespace jurex {

std::string DescribeRunEvent(const RunEvent& event);

}  // namespace jurex
