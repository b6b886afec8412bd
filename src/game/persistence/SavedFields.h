#pragma once

// Lists a record's fields, once, in the order of the file. The binary writer, the JSON copy and both readers walk this
// list (see format/Schema.h). Names and order are the save format, misspellings included.
#define SAVED_FIELDS(Record, ...) RECORD_FIELDS(Record, false, __VA_ARGS__)

// The same for a small record that the binary file writes in place instead of referring to it.
#define SAVED_VALUE_FIELDS(Record, ...) RECORD_FIELDS(Record, true, __VA_ARGS__)

#define RECORD_FIELDS(Record, isValue, ...)                  \
    static constexpr const char* kClassName = #Record;       \
    static constexpr const char* kFieldNames = #__VA_ARGS__; \
    static constexpr bool kIsValueRecord = isValue;          \
    template <class Visitor>                                 \
    void VisitFields(Visitor&& visit) {                      \
        visit(__VA_ARGS__);                                  \
    }                                                        \
    bool operator==(const Record&) const = default;
