// The language controller and the localized-text components over language files of their
// own (a temporary assets folder).
#include "localization/language_controller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "localization/set_system_time_text.h"
#include "localization/translated_text.h"
#include "platform/device/culture_format.h"
#include "platform/resources/resources.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// Gives each test its own assets folder with an English and a Polish language file, and points
// Resources at it before the test body first asks for the controller. The destructor removes the
// folder again.
class LanguageControllerTest : public EngineTest {
protected:
    LanguageControllerTest() {
        // The process id and the test's name make the folder unique, so tests run in parallel
        // processes cannot overwrite or delete each other's files.
        root = fs::path(::testing::TempDir()) /
               ("pw_lang_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run that ended before its destructor and happened to
        // have the same process id.
        fs::remove_all(root);
        fs::create_directories(root / "Languages");
        Resources::SetRoot(root.string());
        // The English title holds both markers, '#' and '^', so a result shows which of them a
        // lookup replaced. The Polish file has Windows line ends and no spaces around '=', which
        // must read just as well.
        Write("English", "[Title]\ntext = Two#lines^here\n[Blank]\ntext = \n");
        Write("Polish", "[Title]\r\ntext=Dwie#linie\r\n");
    }
    ~LanguageControllerTest() override { fs::remove_all(root); }
    void Write(const std::string& language, const std::string& text) {
        // Binary mode keeps the "\r\n" and the invalid byte exactly as given. The stream is a
        // temporary, so the file is flushed and closed before Write returns.
        std::ofstream(root / "Languages" / ("Strings_" + language + ".ini"), std::ios::binary)
            << text;
    }
    // A Text with a component of T reading the section, made in one go as scene data would.
    template <class T>
    Text* Label(const std::string& section, bool withNewLines = true) {
        GameObject* go = GameObject::Create("Label");
        // The object is inactive while it is put together, otherwise AddComponent would wake the
        // component before sectionName is set and it would look up the wrong section.
        go->SetActive(false);
        Text* text = go->AddComponent<Text>();
        T* t = go->AddComponent<T>();
        t->sectionName = section;
        // Compiled only for GetTranslatedText; for other component types the withNewLines argument
        // has no effect.
        if constexpr (std::is_same_v<T, GetTranslatedText>) t->withNewLines = withNewLines;
        go->SetActive(true);  // Awake now, with the fields set
        return text;
    }
    fs::path root;
};

TEST_F(LanguageControllerTest, DeviceLanguageChoosesTheFile) {
    struct Case {
        SystemLanguage device;
        const char* name;
    };
    for (const Case c :
         {Case{SystemLanguage::Polish, "Polish"}, Case{SystemLanguage::Italian, "English"},
          Case{SystemLanguage::ChineseTraditional, "English"}}) {
        // The engine and the log capture are new in each round, so instance() chooses again for
        // the new device language and the count of 1 covers this case alone.
        Engine run;
        LogCapture capture;
        Device::SetSystemLanguage(c.device);
        LanguageController* lc = LanguageController::instance();
        EXPECT_EQ(lc->gameLanguageString, c.name);
        EXPECT_EQ(capture.count(std::string("Język w którym wyświetlamy teksty: ") + c.name), 1);
        // Only '#' is replaced by this lookup, so the '^' of the English text stays. Italian and
        // traditional Chinese both end up with the English file.
        EXPECT_EQ(lc->GetStringWithNewLines("Title"),
                  c.device == SystemLanguage::Polish ? "Dwie\nlinie" : "Two\nlines^here");
    }
}

TEST_F(LanguageControllerTest, TextComponentsAndTheirMarkers) {
    // The flag picks which marker is replaced, never both: with new lines '#' becomes a line break
    // and '^' stays, without them '^' becomes a space and '#' stays. The raw component leaves
    // both.
    EXPECT_EQ(Label<GetTranslatedText>("Title")->text, "Two\nlines^here");
    EXPECT_EQ(Label<GetTranslatedText>("Title", false)->text, "Two#lines here");
    EXPECT_EQ(Label<GetRawTranslatedText>("Title")->text, "Two#lines^here");
    // A section that exists with an empty text is reported the same way as one that is absent.
    EXPECT_EQ(Label<GetRawTranslatedText>("Blank")->text, "");
    EXPECT_EQ(log.count("MISSING LANG: sectionName=Blank -> "), 1);
    EXPECT_EQ(Label<GetTranslatedText>("Nope")->text, "");
    EXPECT_EQ(log.count("MISSING LANG: sectionName=Nope -> "), 1);
}

TEST_F(LanguageControllerTest, ForceLanguageAndClosing) {
    LanguageController* lc = LanguageController::instance();
    // An unsupported language is refused with a warning and the current one stays in use, unlike
    // the device's language, which falls back to English.
    lc->ForceLanguage(SystemLanguage::Italian);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "GRA NIE WSPIERA TEGO JEZYKA"));
    EXPECT_EQ(lc->gameLanguageString, "English");
    lc->ForceLanguage(SystemLanguage::Polish);
    EXPECT_EQ(lc->GetSystemLanguage(), SystemLanguage::Polish);
    EXPECT_EQ(lc->GetString("Title"), "Dwie#linie");
    lc->CloseCurrentLanguageFile();
    // Once the file is closed a lookup logs an error and returns an empty text, until Initialize
    // opens a file again.
    EXPECT_EQ(lc->GetStringWithSpaces("Title"), "");
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "Error occurred while geting localized string with space characters"));
    lc->Initialize();  // the device's language again
    EXPECT_EQ(lc->GetString("Title"), "Two#lines^here");
}

TEST_F(LanguageControllerTest, DamagedOrMissingFileGivesEmptyTexts) {
    // The byte 0xff cannot occur in UTF-8. Counted from zero it is byte 18: 8 bytes for the first
    // line with its line end, 7 for "text = " and 3 for "gut".
    Write("German", "[Title]\ntext = gut\xff\n");
    Device::SetSystemLanguage(SystemLanguage::German);
    LanguageController* lc = LanguageController::instance();
    EXPECT_EQ(lc->GetString("Title"), "");
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "Language file Languages/Strings_German is not valid UTF-8 at line 2 "
                             "(byte 18); every text will be empty"));
    // Changing the device's language does not by itself reload anything here; Initialize is called
    // to read it again.
    Device::SetSystemLanguage(SystemLanguage::French);  // no file at all
    lc->Initialize();
    EXPECT_EQ(lc->GetString("Title"), "");
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "Language file Languages/Strings_French not found; "
                             "every text will be empty"));
}

TEST(ShortTimeFormat, EachCulture) {
    std::tm morning{}, evening{};
    morning.tm_hour = 6, morning.tm_min = 5;
    evening.tm_hour = 18, evening.tm_min = 30;
    struct Case {
        const char* culture;
        const char* morning;
        const char* evening;
    };
    // The morning time shows whether a culture pads the hour, the evening time whether it counts
    // to 12 or 24. An empty or unknown culture gives the padded 24-hour form.
    const Case cases[] = {
        {"en-US", "6:05 AM", "6:30 PM"}, {"en-GB", "06:05", "18:30"}, {"de-DE", "06:05", "18:30"},
        {"fr-FR", "06:05", "18:30"},     {"es-ES", "6:05", "18:30"},  {"pt-BR", "06:05", "18:30"},
        {"ru-RU", "6:05", "18:30"},      {"pl-PL", "06:05", "18:30"}, {"", "06:05", "18:30"},
        {"xx-YY", "06:05", "18:30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatShortTime(morning, c.culture), c.morning) << c.culture;
        EXPECT_EQ(FormatShortTime(evening, c.culture), c.evening) << c.culture;
    }
}

TEST_F(LanguageControllerTest, SystemTimeTextFollowsTheClock) {
    std::tm now{};
    now.tm_hour = 9, now.tm_min = 41;
    // The clock captures now by reference, so changing now.tm_min later changes the time the
    // component reads.
    Device::SetClock([&] { return now; });
    Device::SetCultureName("en-US");
    GameObject* go = GameObject::Create("Clock");
    Text* text = go->AddComponent<Text>();
    auto* clock = go->AddComponent<SetSystemTimeText>();
    clock->text = text;
    clock->updateTime = true;
    Frames(1);
    EXPECT_EQ(text->text, "9:41 AM");
    now.tm_min = 42;
    // At 60 frames a second this is 29 seconds: the minute has changed but the text has not been
    // refreshed. The 61 frames that follow carry it past 30 seconds, and the new minute appears.
    Frames(29 * 60);
    EXPECT_EQ(text->text, "9:41 AM");
    Frames(61);
    EXPECT_EQ(text->text, "9:42 AM");
}

}  // namespace
}  // namespace pw
