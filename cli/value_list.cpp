// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/value_list.h"

#include "solver/echo_text.h"
#include "solver/finder/finder_request.h"
#include "solver/value_file.h"
#include "solver/value_list.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace dravelin::cli {

namespace {

static_assert(kMaxListValues == finder::kMaxOwnValues,
              "a list holds as many values as the finder takes");

std::string Quoted(const std::string& text) {
    return "'" + EchoText(text) + "'";
}

std::string NotAResistance(const ValueListReading& reading) {
    return Quoted(reading.word) + " is not a positive resistance";
}

std::string TooMany() {
    return "more than " + std::to_string(kMaxListValues) + " values; a list holds at most " +
           std::to_string(kMaxListValues);
}

std::string FileFault(ValueFileFault fault, const std::string& path) {
    switch (fault) {
    case ValueFileFault::kNone:
        break;
    case ValueFileFault::kNotRegularFile:
        return Quoted(path) + " is not a regular file";
    case ValueFileFault::kTooLarge:
        return "the file " + Quoted(path) + " is larger than 1 MiB (" +
               std::to_string(kMaxValueFileBytes) + " bytes), the most a value file may hold";
    case ValueFileFault::kCannotOpen:
    case ValueFileFault::kCannotRead:
        break;
    }
    return "cannot read the file " + Quoted(path);
}

bool ReadListFile(const std::string& path, std::vector<double>& values, std::string& error) {
    const ValueFile file = LoadValueFile(path);
    if (file.fault != ValueFileFault::kNone) {
        error = FileFault(file.fault, path);
        return false;
    }
    ValueListReading reading = ReadValueList(file.bytes);
    const std::string where = EchoText(path) + ", line " + std::to_string(reading.line) + ": ";
    switch (reading.fault) {
    case ValueListFault::kNone:
        values = std::move(reading.values);
        return true;
    case ValueListFault::kBadValue:
        error = where + NotAResistance(reading);
        return false;
    case ValueListFault::kTooManyValues:
        error = where + TooMany();
        return false;
    case ValueListFault::kNoValues:
        error = "the file " + Quoted(path) + " holds no values";
        return false;
    }
    return false;
}

// Why `text`, read as a list, gives no values.
std::string InlineListFault(const ValueListReading& reading, const std::string& text) {
    switch (reading.fault) {
    case ValueListFault::kNone:
        break;
    case ValueListFault::kBadValue:
        return "no file " + Quoted(text) + ", and as a list of values: " + NotAResistance(reading);
    case ValueListFault::kTooManyValues:
        return "the list holds " + TooMany();
    case ValueListFault::kNoValues:
        return "the list holds no values";
    }
    return {};
}

} // namespace

bool ReadListArgument(const std::string& argument, std::vector<double>& values,
                      std::string& error) {
    // A word that reads as values is a list, even where a file of that name
    // exists: "1k" must not mean different things in different folders.
    ValueListReading list = ReadValueLine(argument);
    if (list.fault == ValueListFault::kNone) {
        values = std::move(list.values);
        return true;
    }
    // Any other name that exists is a file, whatever its kind (more values
    // than a list holds are still a list); LoadValueFile reads only a regular
    // file and never waits on a FIFO or a device.
    std::error_code ec;
    if (list.fault != ValueListFault::kTooManyValues && std::filesystem::exists(argument, ec)) {
        return ReadListFile(argument, values, error);
    }
    error = InlineListFault(list, argument);
    return false;
}

} // namespace dravelin::cli
