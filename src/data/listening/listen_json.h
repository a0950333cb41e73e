#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "core/expected.h"
#include "core/stores/stored_value_error.h"
#include "domain/listening/listen_records.h"

namespace pylo {

// The JSON forms of the listening log's records, keys in the order they are written.

boost::json::object dayListeningToJson(const DayListening& day);
boost::json::object playEventToJson(const PlayEvent& play);
boost::json::object listenSessionToJson(const ListenSession& session);

// What reading one element gave: the record, nothing (the element is dropped and the file
// still reads), or the text of a value of the wrong type, which rejects the whole file.
template <typename T>
using ListenElementRead = Expected<std::optional<T>, QString>;

// Lenient by field: wrong-typed maps and part lists are ignored, entries that are not numbers
// dropped; a part, "a", "c" or "s" present and neither a number nor null is a wrong type.
ListenElementRead<DayListening> dayListeningFromJson(const boost::json::value& value);
// Dropped without a non-empty "t" or with "e" or "m" missing or null.
ListenElementRead<PlayEvent> playEventFromJson(const boost::json::value& value);
// Dropped with "s" or "e" missing or null, or an end before the start.
ListenElementRead<ListenSession> listenSessionFromJson(const boost::json::value& value);

// "days", "sessions" and "plays" of a month file or a whole-log file, all or nothing: missing
// or null members read as empty; a member or element of the wrong type gives the format
// error "unexpected shape (…)". Lists keep the file's order; "playsTrimmed" is not read.
Expected<ListenLogData, StoredValueError> readListenContent(const boost::json::object& object);

// The file versions this build reads: "v" 1 and 2.
bool isKnownListenVersion(const boost::json::object& object);
// "v" as written in the file, "null" when there is none.
QString listenVersionText(const boost::json::object& object);
// True only for the JSON value true.
bool jsonFlag(const boost::json::object& object, std::string_view key);

// The month files of the given months (sorted as text), in that order: every bucket of the
// month in the log's order, the sessions that start in it and the plays that end in it.
QList<boost::json::object> listenMonthFiles(const ListenLogData& log, const QStringList& months);
// Whether a month file holds nothing, so that it is deleted rather than written.
bool isEmptyMonthFile(const boost::json::object& file);

// The version written into every file.
inline constexpr int kListenFileVersion = 2;
// {"v":2,"playsTrimmed":…}
QString listenIndexText(bool playsTrimmed);

}  // namespace pylo
