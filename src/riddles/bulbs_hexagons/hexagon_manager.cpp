/*
 * Drives a panel of hexagons and the text revealed on it. Scene events call the operations that
 * flash the hexagons, take a wait time from them and hide them; ShowGrandedText then starts the
 * Reveal routine, which sleeps for that wait time before it touches the letters. Reveal keeps a
 * snapshot of the letters, lets the riddle rules advance it and pushes the result back to the
 * text, pass after pass, until the text is gone.
 */
#include "riddles/bulbs_hexagons/hexagon_manager.h"

#include "platform/scene/game_object.h"
#include "riddles/bulbs_hexagons/bulbs_hexagons_rules.h"

namespace pw {

PW_REGISTER_COMPONENT(HexagonManager)

void HexagonManager::Declare(TypeBuilder<HexagonManager>& t) {
    t.field("uiHexSticksList", &HexagonManager::uiHexSticksList)
        .field("uiHexList", &HexagonManager::uiHexList)
        .event("onCreationEvent", &HexagonManager::onCreationEvent)
        .event("onEndEvent", &HexagonManager::onEndEvent)
        .field("grandedText", &HexagonManager::grandedText)
        .field("RolloverCharacterSpread", &HexagonManager::RolloverCharacterSpread)
        .field("ColorTint", &HexagonManager::ColorTint)
        .field("FadeSpeed", &HexagonManager::FadeSpeed)
        .field("waitTime", &HexagonManager::waitTime)
        .op("FlashHexagons", &HexagonManager::FlashHexagons)
        .op("SetHexagonsWaitTimeByFlashCount", &HexagonManager::SetHexagonsWaitTimeByFlashCount)
        .op("HideHexagonSticks", &HexagonManager::HideHexagonSticks)
        .op("ShowGrandedText", &HexagonManager::ShowGrandedText)
        .check([](const HexagonManager& h, CheckReport& r) {
            if (h.grandedText.empty()) r.Error("grandedText is not set");
        });
}

void HexagonManager::Start() {
    onCreationEvent.Invoke();
}

void HexagonManager::FlashHexagons(int count) {
    for (const Handle<UIHex>& h : uiHexSticksList)
        if (UIHex* x = h.get()) x->Flash(count);
}

// The last live hexagon in the list decides waitTime; with none, the old value stays. Reveal reads
// it once as it begins, so call this before ShowGrandedText.
void HexagonManager::SetHexagonsWaitTimeByFlashCount(int count) {
    for (const Handle<UIHex>& h : uiHexList)
        if (UIHex* x = h.get()) waitTime = x->SetWaitTime(count);
}

void HexagonManager::HideHexagonSticks() {
    for (const Handle<UIHex>& h : uiHexList)
        if (UIHex* x = h.get()) x->Hide();
}

void HexagonManager::ShowGrandedText() {
    // Two reveals at once would fight over the same letters.
    if (reveal_) StopCoroutine(reveal_);
    reveal_ = StartCoroutine(Reveal());
}

namespace {
// Takes a snapshot whose `letters` and `visible` run in parallel, one entry per glyph, as
// HexRevealStep indexes both with the same number. The window starts at the first letter.
riddles::HexRevealState ReadLetters(const Text& text) {
    riddles::HexRevealState s;
    for (const TextGlyph& g : text.glyphs()) {
        s.letters.push_back(riddles::ToLetterColor(g.color));
        s.visible.push_back(g.character != " " && g.character != "\n" && g.character != "\t");
    }
    return s;
}

void PushLetters(Text& text, const riddles::HexRevealState& s) {
    for (size_t i = 0; i < s.letters.size(); ++i)
        text.SetCharacterColor(static_cast<int>(i), riddles::FromLetterColor(s.letters[i]));
}
}  // namespace

// The text can be destroyed during any wait, so the handle is tested again after each one before
// it is used.
Routine HexagonManager::Reveal() {
    Handle<Text> text = grandedText;
    if (!text) co_return;
    text->gameObject()->SetActive(true);
    co_await Wait::seconds(waitTime);
    if (!text) co_return;
    text->ClearCharacterColors();  // the mesh rebuilt: the letters as the text has them
    // Fires once per reveal, after the wait and before the first letter fades, even when the text
    // turns out to be blank.
    onEndEvent.Invoke();
    riddles::HexRevealState s = ReadLetters(*text);
    // Nothing to fade in: the routine would spin for as long as the panel lives.
    if (riddles::HexRevealEmpty(s)) co_return;
    const int fade = riddles::HexFadeStep(RolloverCharacterSpread);
    while (text) {
        // The pass is over: show the finished letters for a second, put the text's own colours
        // back for another, then start again from a fresh snapshot with its window at the first
        // letter.
        if (riddles::HexRevealStep(s, fade, ColorTint)) {
            PushLetters(*text, s);
            co_await Wait::seconds(1);
            if (!text) co_return;
            text->ClearCharacterColors();
            s = ReadLetters(*text);
            co_await Wait::seconds(1);
            if (!text) co_return;
            if (riddles::HexRevealEmpty(s)) co_return;
            continue;
        }
        PushLetters(*text, s);
        riddles::HexRevealGrow(s);
        // A higher FadeSpeed shortens the pause: 1 gives 0.24 s, 10 gives 0.15 s.
        co_await Wait::seconds(0.25f - 0.01f * FadeSpeed);
    }
}

}  // namespace pw
