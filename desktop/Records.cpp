/*
 * Keeps JSON objects as text and as one-line files. Text that does not parse, or holds something
 * other than an object, becomes an empty object, so callers can look up keys without checking
 * first. The lasting id is built on the same read and write.
 */
#include "desktop/Records.h"

#include "system/Files.h"
#include "system/Report.h"

#include <json/reader.h>
#include <json/writer.h>

#include <random>
#include <sstream>

namespace desktop::records {
namespace {

constexpr std::size_t ID_LENGTH = 32;

bool parse(const std::string& text, Json::Value& value) {
    std::istringstream stream(text);
    try {
        // Bad syntax comes back as false, but nesting that is too deep throws, so both ways of
        // failing are handled.
        return Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, nullptr);
    } catch (const Json::Exception&) {
        return false;
    }
}

std::string randomId() {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::random_device device;
    std::string id(ID_LENGTH, '0');
    for (char& digit : id)
        digit = DIGITS[device() % DIGITS.size()];
    return id;
}

} // namespace

std::string toText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

Json::Value fromText(const std::string& text) {
    Json::Value record;
    // The check for an object matters because looking up a named key in an array or a number
    // throws.
    return parse(text, record) && record.isObject() ? record : Json::objectValue;
}

Json::Value read(const std::string& path) {
    const auto text = sys::Files::read(path);
    Json::Value record;
    if (text && parse(*text, record) && record.isObject())
        return record;
    // A file that gives no text is passed over in silence; only text that was read and not
    // understood is told.
    if (text)
        sys::Report::advise("cannot read " + path);
    return Json::objectValue;
}

bool write(const std::string& path, const Json::Value& record) {
    const bool written = sys::Files::write(path, toText(record) + '\n');
    if (!written)
        sys::Report::advise("cannot write " + path);
    return written;
}

std::string lastingId(const std::string& path) {
    Json::Value record = read(path);
    // Only the type and the length are checked, not the digits. A new id joins the record's other
    // keys, which are written back with it. When that write fails the id is still returned, but
    // the next call makes another.
    if (!record["id"].isString() || record["id"].asString().size() != ID_LENGTH) {
        record["id"] = randomId();
        write(path, record);
    }
    return record["id"].asString();
}

} // namespace desktop::records
