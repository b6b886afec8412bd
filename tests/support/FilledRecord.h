/*
 * Fills a record through its schema, so that a test can tell whether each field survives a trip
 * through some format. One counter runs through the whole recursion and supplies the values, which
 * makes a lost or swapped field show up as a difference.
 */
#pragma once

#include "game/persistence/format/Schema.h"

#include <string>
#include <vector>

/// Sets every field, however deep, to a value that is not its default and, flags aside, that no other field has.
inline void FillEveryField(const Schema::Type& type, void* target, int& counter) {
    using Schema::Kind;
    // Counting comes before use, so no value is made from 0. The outermost record takes 1 and its
    // first field gets 2.
    ++counter;
    switch (type.kind) {
        case Kind::Bool: *static_cast<bool*>(target) = true; return;
        case Kind::Int:
        case Kind::Enum: return Schema::SetInt(target, counter);
        case Kind::Float: *static_cast<float*>(target) = float(counter) / 7; return;
        case Kind::Date: static_cast<DateTime*>(target)->ticks = DateTime::kUnixEpochTicks + counter; return;
        case Kind::String: *static_cast<std::string*>(target) = "Café \"" + std::to_string(counter); return;
        case Kind::Record:
            for (const auto& field : type.fields) FillEveryField(*field.type, field.In(target), counter);
            return;
        case Kind::List:
        case Kind::Optional:
            // A std::vector<bool> packs its elements and has no bool to point at, so the list is
            // assigned as a whole. The last flag follows the counter's parity.
            if (type.element->kind == Kind::Bool) {
                *static_cast<std::vector<bool>*>(target) = {true, false, counter % 2 == 0};
                return;
            }
            // Lists and optionals share this path, so the loop goes by the size the type reports
            // after the resize, not by the 2 that was asked for.
            type.resize(target, 2);
            for (size_t i = 0; i < type.size(target); ++i) FillEveryField(*type.element, type.at(target, i), counter);
    }
}

template <class Record>
Record FilledRecord() {
    Record record;
    int counter = 0;
    FillEveryField(Schema::TypeOf<Record>(), &record, counter);
    return record;
}
