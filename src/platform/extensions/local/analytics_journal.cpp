/*
 * Logs each event, and appends it to the file as well once `start` has been called and a file is
 * named.
 */
#include "platform/extensions/local/analytics_journal.h"

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/storage/storage.h"

void AnalyticsJournal::report(std::string_view name, std::string_view parameters) {
    runtime.log().write(Log::Kind::analytics, name, parameters);
    if (!started || file.empty())
        return;
    Value line = Value::Map{{"event", name}, {"time", std::floor(runtime.device().now())}};
    // Parameters that do not parse as JSON are kept as plain text, so the event is still written.
    if (!parameters.empty())
        line.set("parameters", Value::parse(parameters).value_or(parameters));
    runtime.storage().append(file, line.json() + '\n');
}
