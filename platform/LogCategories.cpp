/*
 * Defines the five logging categories declared in the header, each enabled from info level upward.
 */
#include "platform/LogCategories.h"

namespace jurex {

Q_LOGGING_CATEGORY(lcStartup, "jurex.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInput, "jurex.input", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRun, "jurex.run", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFiles, "jurex.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPrompts, "jurex.prompts", QtInfoMsg)

}  // namespace jurex
