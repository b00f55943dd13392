/*
 * Runs one command on a player file and turns the outcome into an exit code. RunSaveTool answers
 * help itself, then ParseCommand fills a Command and checks its shape, and Run loads, changes or
 * writes the file. Errors travel back as an optional Failed, where an empty optional means
 * success, and RunSaveTool alone prints them. Assign and PlayerDataToJson both work from the table
 * of PlayerDataFields, reaching the record through member pointers. Run relies on ParseCommand
 * having succeeded, since it indexes the positional arguments without checking them.
 */
#include "core/save/save_tool.h"

#include "platform/serialization/json_text.h"

#include <charconv>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/save/crypted_file_saver.h"
#include "platform/device/culture_format.h"
#include "platform/serialization/utf8.h"

namespace pw {
namespace {

constexpr std::string_view kUsage =
    "usage: puzzlewright-save show FILE\n"
    "       puzzlewright-save set [--culture NAME] FILE field=value...\n"
    "       puzzlewright-save reset [--culture NAME] FILE\n"
    "\n"
    "show   prints the player record as JSON.\n"
    "set    changes fields (booleans true/false, whole numbers, text for userId), creating\n"
    "       the file with defaults when there is none.\n"
    "reset  writes a record with all defaults.\n"
    "set and reset stamp saveDate with the local time in the general date/time format of\n"
    "the culture NAME (default en-US; \"invariant\" for the invariant culture).\n"
    "Exit codes: 0 done, 1 the file could not be read or written, 2 bad command, field or\n"
    "value (the file is left untouched).\n";

// An error on its way to RunSaveTool: code becomes the exit code and message is printed after the
// tool's name. showUsage adds the usage text, which is requested here only for an unknown command.
struct Failed {
    int code;
    std::string message;
    bool showUsage = false;
};

// Built from the field table, so the list in the error message follows the table when fields are
// added.
std::string FieldList() {
    std::string list;
    for (const auto& field : PlayerDataFields()) {
        if (!list.empty()) list += ", ";
        list += field.name;
    }
    return list;
}

// The valid range of an integer field.
std::pair<std::int64_t, std::int64_t> RangeOf(std::string_view field) {
    // Fields without a rule of their own get the full 32-bit range. The bounds are 64-bit so that
    // Assign can compare a parsed number with them before narrowing it.
    if (field == "currentHint") return {0, 3};
    if (field == "completedLevels") return {0, std::numeric_limits<std::int32_t>::max()};
    return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
}

// Applies one field=value to the record and leaves the record unchanged when it returns a Failed.
// The split is at the first '=', so userId=a=b stores "a=b", and an empty value is accepted for
// userId but not for a boolean or a number.
std::optional<Failed> Assign(PlayerData& data, std::string_view assignment) {
    const auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        return Failed{kSaveToolUsageError,
                      "expected field=value, got '" + std::string(assignment) + "'"};
    }
    const std::string_view name = assignment.substr(0, eq);
    const std::string_view value = assignment.substr(eq + 1);
    const PlayerDataField* field = FindPlayerDataField(name);
    if (!field) {
        return Failed{kSaveToolUsageError,
                      "unknown field '" + std::string(name) + "' (fields: " + FieldList() + ")"};
    }
    const std::string prefix = std::string(name) + ": ";
    switch (field->kind) {
        case PlayerDataField::Kind::Bool:
            if (value == "true" || value == "false") {
                data.*field->boolField = value == "true";
                return std::nullopt;
            }
            return Failed{kSaveToolUsageError,
                          prefix + "'" + std::string(value) + "' is not true or false"};
        case PlayerDataField::Kind::Int32: {
            std::int64_t number = 0;
            const char* end = value.data() + value.size();
            auto [ptr, ec] = std::from_chars(value.data(), end, number);
            // The whole text must be digits with an optional leading minus: 12x stops before the
            // end and is rejected, as is +5. A number too big even for 64 bits still passes this
            // test, because from_chars consumes its digits, and gets the range message below
            // instead.
            if (value.empty() || ptr != end || ec == std::errc::invalid_argument) {
                return Failed{kSaveToolUsageError,
                              prefix + "'" + std::string(value) + "' is not a whole number"};
            }
            const auto [min, max] = RangeOf(name);
            // Two ways to be out of range: 3000000000 parses into 64 bits but exceeds the field's
            // maximum, while a number of twenty-five nonzero digits does not parse and leaves
            // number at 0, so only ec reveals it.
            if (ec == std::errc::result_out_of_range || number < min || number > max) {
                return Failed{kSaveToolUsageError, prefix + std::string(value) +
                                                       " is out of range (" + std::to_string(min) +
                                                       " to " + std::to_string(max) + ")"};
            }
            // Cannot lose bits, as each range from RangeOf lies within 32 bits.
            data.*field->intField = static_cast<std::int32_t>(number);
            return std::nullopt;
        }
        case PlayerDataField::Kind::Text:
            // saveDate is a text field like userId, so it has to be singled out by name.
            if (name == "saveDate") {
                return Failed{kSaveToolUsageError,
                              "saveDate is stamped by every save and cannot be set"};
            }
            if (!nrbf::IsValidUtf8(value)) {
                return Failed{kSaveToolUsageError, prefix + "the text is not valid UTF-8"};
            }
            data.*field->textField = std::string(value);
            return std::nullopt;
    }
    return std::nullopt;
}

std::tm ClockNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// A parsed command line. The first positional argument is the FILE, and for set the remaining ones
// are the assignments.
struct Command {
    std::string name;
    std::string culture = "en-US";
    std::vector<std::string> positional;
};

// Needs at least one argument, which RunSaveTool ensures. The command name must come first;
// options may stand anywhere after it, before or after the FILE.
std::optional<Failed> ParseCommand(std::span<const std::string> args, Command& command) {
    command.name = args[0];
    bool options = true;
    bool cultureGiven = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (options && arg == "--") {
            // From here on each argument is positional, so a file whose name starts with two
            // dashes can be given after "--".
            options = false;
        } else if (options && (arg == "--culture" || arg.starts_with("--culture="))) {
            if (arg == "--culture") {
                if (i + 1 == args.size())
                    return Failed{kSaveToolUsageError, "--culture needs a name"};
                // Takes the next argument as the name whatever it looks like, and steps over it so
                // that it is not read again as a positional one.
                command.culture = args[++i];
            } else {
                command.culture = arg.substr(std::string_view("--culture=").size());
            }
            cultureGiven = true;
        } else if (options && arg.starts_with("--")) {
            return Failed{kSaveToolUsageError, "unknown option " + arg};
        } else {
            command.positional.push_back(arg);
        }
    }
    if (command.name == "show") {
        // A separate flag is needed because culture holds a default and cannot tell whether the
        // option was given.
        if (cultureGiven) return Failed{kSaveToolUsageError, "show takes no --culture"};
        if (command.positional.size() != 1)
            return Failed{kSaveToolUsageError, "show takes one FILE"};
    } else if (command.name == "reset") {
        if (command.positional.size() != 1)
            return Failed{kSaveToolUsageError, "reset takes one FILE"};
    } else if (command.name == "set") {
        if (command.positional.size() < 2) {
            return Failed{kSaveToolUsageError, "set takes a FILE and at least one field=value"};
        }
    } else {
        return Failed{kSaveToolUsageError, "unknown command '" + command.name + "'", true};
    }
    // Done before the lookup, so IsKnownCulture and the date formatting both receive the cleared
    // name rather than the word.
    if (command.culture == "invariant") command.culture.clear();
    if (!IsKnownCulture(command.culture)) {
        return Failed{kSaveToolUsageError, "unknown culture '" + command.culture + "'"};
    }
    return std::nullopt;
}

std::optional<Failed> Run(const Command& command, std::ostream& out,
                          const std::function<std::tm()>& localNow) {
    const std::string& path = command.positional[0];
    if (command.name == "show") {
        LoadResult loaded = CryptedFileSaver::LoadPlayerFile(path);
        if (loaded.status == LoadStatus::Missing) {
            return Failed{kSaveToolFileError, path + ": no such file"};
        }
        if (loaded.status == LoadStatus::Unreadable) {
            return Failed{kSaveToolFileError,
                          path + " is not a readable player file: " + loaded.reason};
        }
        out << PlayerDataToJson(*loaded.data) << '\n';
        return std::nullopt;
    }

    // reset goes on with this default record and does not read the old file, so it also works on a
    // file that set would refuse as unreadable.
    PlayerData data;
    if (command.name == "set") {
        // Check every assignment before touching anything.
        PlayerData changed;
        // A trial run on a scratch record. A bad assignment ends the command before the file is
        // even read, so it yields the usage error even if the file is unreadable too.
        for (std::size_t i = 1; i < command.positional.size(); ++i) {
            if (auto failed = Assign(changed, command.positional[i])) return failed;
        }
        LoadResult loaded = CryptedFileSaver::LoadPlayerFile(path);
        if (loaded.status == LoadStatus::Unreadable) {
            return Failed{
                kSaveToolFileError,
                path + " is not a readable player file (left as it is): " + loaded.reason};
        }
        // A missing file is no error for set: data then keeps its defaults and the save creates
        // the file.
        if (loaded.data) data = std::move(*loaded.data);
        // The results can be ignored, because the same assignments passed above and Assign does
        // not look at the record's current values. They apply in order, so money=5 money=9 leaves
        // 9.
        for (std::size_t i = 1; i < command.positional.size(); ++i)
            Assign(data, command.positional[i]);
    }
    // Stamped last, over whatever date the loaded record carried.
    data.saveDate = FormatGeneralDateTime(localNow ? localNow() : ClockNow(), command.culture);
    SaveResult saved = CryptedFileSaver::SaveFileWithBinaryFormater(path, data);
    if (!saved) return Failed{kSaveToolFileError, "cannot write " + path + ": " + saved.reason};
    return std::nullopt;
}

}  // namespace

// Walks the field table and writes one indented line per field. The text ends at the closing brace
// without a newline; show adds that itself.
std::string PlayerDataToJson(const PlayerData& data) {
    std::string json = "{\n";
    bool first = true;
    for (const auto& field : PlayerDataFields()) {
        if (!first) json += ",\n";
        first = false;
        json += "  ";
        AppendJsonString(json, field.name);
        json += ": ";
        switch (field.kind) {
            case PlayerDataField::Kind::Bool:
                json += data.*field.boolField ? "true" : "false";
                break;
            case PlayerDataField::Kind::Int32:
                json += std::to_string(data.*field.intField);
                break;
            case PlayerDataField::Kind::Text:
                AppendJsonString(json, data.*field.textField);
                break;
        }
    }
    json += "\n}";
    return json;
}

int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                const std::function<std::tm()>& localNow) {
    if (args.empty()) {
        // A call without arguments is an error, so the usage goes to err with code 2; asking for
        // help prints the same text to out with code 0.
        err << kUsage;
        return kSaveToolUsageError;
    }
    if (args[0] == "-h" || args[0] == "--help" || args[0] == "help") {
        out << kUsage;
        return kSaveToolOk;
    }
    Command command;
    std::optional<Failed> failed = ParseCommand(args, command);
    // Run is skipped after a parse failure, as the command may then lack its FILE.
    if (!failed) failed = Run(command, out, localNow);
    if (!failed) return kSaveToolOk;
    err << "puzzlewright-save: " << failed->message << '\n';
    if (failed->showUsage) err << kUsage;
    return failed->code;
}

}  // namespace pw
