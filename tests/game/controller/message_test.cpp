// The unlock message after the credits: the text and jingle chosen by game_beaten, the record of
// the press in "extras", and the opening fade that follows.
#include "engine/gfx/draw.hpp"
#include "engine/gfx/text.hpp"
#include "engine/io/ini.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fonts.hpp"
#include "game/controller/message.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"
#include "tests/support/game_fixture.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using cutscene_test::Rig;
using namespace game;

// Registers sounds 19, 77 and 124, the ones ChosenByGameBeaten expects, so that a test can ask
// which of them plays. Tests that need real fonts pass Data::Package to the constructor.
struct MessageRig : Rig {
    explicit MessageRig(support::GameSim::Data data = support::GameSim::Data::None) : Rig(data) {
        for (int s : {19, 77, 124})
            add_sound(s, 2);
    }
    // Sets the globals first and enters the room last, because the message chooses its jingle
    // while it is being created and must find game_beaten and lang already in place. The pointer
    // belongs to the simulation, so it must not outlive the rig.
    obj_message* show(double game_beaten, double lang = 0) {
        sim.g().game_beaten = game_beaten;
        sim.g().lang = lang;
        sim.g().key_jump = true; // the press that left the credits
        enter(79, "instance obj_message 192 120\n");
        return eng::first<obj_message>();
    }
};

// Follows one message through its life: sound at creation, text after the first frame, then the
// stored value, the savedata.ini entry and the fade on a press. An even stage goes up by one when
// its message is confirmed, so 0 becomes 1, 2 becomes 3 and 4 becomes 5.
TEST(Message, ChosenByGameBeaten) {
    struct Case {
        double game_beaten;
        int sound;
        const char* starts;
        double after;
        const char* gbeat;
    };
    const Case cases[] = {
        {0, 124, "You have unlocked Hero Mode!", 1, "1.000000"},
        {2, 77, "Congrats on beating the game on Hero Mode!", 3, "3.000000"},
        {4, 19, "Wow! You are a true warrior!", 5, "5.000000"},
        // a stored value no ending writes reads as 0
        {9, 124, "You have unlocked Hero Mode!", 1, "1.000000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("game_beaten " + std::to_string(k.game_beaten));
        // A new rig for each case: a voice or a fade left from the case before would spoil the
        // counts below.
        MessageRig rig;
        obj_message* m = rig.show(k.game_beaten);
        ASSERT_NE(m, nullptr);
        // The press that left the credits must not carry over, or it could confirm this message
        // before the player has read it.
        EXPECT_FALSE(rig.sim.g().key_jump) << "cleared by its Create";
        // At creation the sound is already playing but the text is still empty; it is filled in
        // during the first frame.
        EXPECT_EQ(m->message_text, "");
        EXPECT_TRUE(rig.playing(k.sound));
        EXPECT_EQ(rig.sim.runner().audio.voices().size(), 1u);
        rig.sim.run(1);
        EXPECT_EQ(m->message_text.rfind(k.starts, 0), 0u) << m->message_text;
        EXPECT_EQ(rig.sim.g().game_beaten, k.game_beaten) << "nothing stored before the press";
        EXPECT_FALSE(rig.exists(obj_fade_opening::number));
        rig.jump();
        EXPECT_EQ(rig.sim.g().game_beaten, k.after);
        // The number is stored as text with six decimals, so 1 reads back as "1.000000". The
        // default "" matches no case, so an entry that was never written fails here.
        eng::ini_open("savedata.ini");
        EXPECT_EQ(eng::ini_read_string("extras", "gbeat", "").string(), k.gbeat);
        eng::ini_close();
        const eng::Instance* fade = rig.first(obj_fade_opening::number);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->depth, -1000);
        EXPECT_EQ(m->message_text.rfind(k.starts, 0), 0u) << "the text stays while the fade runs";
    }
}

// An odd stage means that its message has already been confirmed. The object is still created for
// 3, but it plays no sound and its text stays empty after a frame.
TEST(Message, NothingDueShowsNothing) {
    MessageRig rig;
    obj_message* m = rig.show(3);
    EXPECT_TRUE(rig.sim.runner().audio.voices().empty());
    rig.sim.run(1);
    EXPECT_EQ(m->message_text, "");
}

// One fade takes the game on: presses while it darkens neither start another nor raise the stage.
TEST(Message, FurtherPressesWhileTheFadeRunsMakeNoSecondFade) {
    MessageRig rig;
    rig.show(2);
    rig.sim.run(1);
    rig.jump();
    const eng::Instance* fade = rig.first(obj_fade_opening::number);
    for (int k = 0; k < 5; ++k)
        rig.jump();
    // The first press takes 2 to 3. If the five further presses counted as well, the stage would
    // move past 3.
    EXPECT_EQ(rig.sim.g().game_beaten, 3);
    EXPECT_EQ(rig.count(obj_fade_opening::number), 1);
    // The count alone would also accept a fade that was destroyed and made again; the same address
    // shows that the first one is still running.
    EXPECT_EQ(rig.first(obj_fade_opening::number), fade);
}

// The length of the space run differs between texts, and the layout uses the run to find the last
// sentence. The exact lengths are pinned here, so an edit to a text that closes up the run fails
// at once.
TEST(Message, TextsByLanguageKeepTheirGapBeforeTheLastSentence) {
    struct Case {
        double lang, beaten;
        std::size_t gap;
        const char* closing;
    };
    const Case cases[] = {
        {0, 0, 34, "Press the Jump Key to Continue."},
        {1, 4, 62, "Presiona la tecla de Salto para continuar."},
        {2, 0, 3, "Pressez le bouton Saut pour continuer."},
        {4, 2, 43, "Druk op de 'Springen' knop om door te gaan."},
        {5, 4, 33, "Premi il tasto di salto per proseguire."},
        {6, 2, 43, "Нажмите кнопку прыжка чтобы прололжить."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.closing);
        const std::string t = message_text_for(k.lang, k.beaten);
        const std::string tail = std::string(k.gap, ' ') + k.closing;
        // Strictly longer, because the last check reads the byte just before the tail and the
        // substr start would wrap round if the text were shorter.
        ASSERT_GT(t.size(), tail.size());
        EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
        // The comparison above proves at least this many spaces, and a different byte in front of
        // them proves that there are no more. It works on bytes, also for Cyrillic, since no byte
        // of a multi-byte UTF-8 character equals a space.
        EXPECT_NE(t[t.size() - tail.size() - 1], ' ') << "a run of exactly " << k.gap;
    }
    EXPECT_EQ(message_text_for(10, 0), "") << "no language chosen";
}

// Drawn, the run of spaces before the last sentence is a paragraph break: in every language,
// font option and aspect each line ends where its words end, no line starts or ends with a hole
// of spaces, the last sentence stands below a blank line, and the block fits under the screen.
TEST(Message, LinesBreakAtWordsInEveryLanguageAndFont) {
    // Line breaks depend on glyph widths, so this test loads the package data. It tries 7
    // languages, 3 stages, 3 font options and 2 widths, 126 layouts in all.
    support::GameSim sim(support::GameSim::Data::Package);
    game::Globals& g = sim.g();
    for (int lang = 0; lang < 7; ++lang) {
        for (double beaten : {0, 2, 4}) {
            const std::string text = message_text_for(lang, beaten);
            // rfind gives the last pair of spaces in the run, so two further on is the first
            // letter of the closing sentence, however long the run is. This relies on the closing
            // sentence having no double space of its own.
            const std::string closing = text.substr(text.rfind("  ") + 2);
            for (int font_type : {0, 1, 2}) {
                g.lang = lang;
                g.font_type = font_type;
                // Must run after lang and font_type are set and before txt_font is read, or the
                // lines would be measured in the font of the previous round.
                scr_font();
                const eng::Font* font = sim.runner().gfx.fonts.find(static_cast<int>(g.txt_font));
                ASSERT_NE(font, nullptr);
                // The wrap widths of the wide and the 4:3 view, the same two that
                // DrawnOutlinedAndCentredByAspect expects.
                for (double wrap : {330.0, 280.0}) {
                    SCOPED_TRACE("lang " + std::to_string(lang) + ", beaten " +
                                 std::to_string(beaten) + ", font option " +
                                 std::to_string(font_type) + ", width " + std::to_string(wrap));
                    const auto lines = eng::layout_lines(*font, message_layout(text), wrap);
                    // The least possible is one line of text, the blank line and one line of
                    // closing sentence.
                    ASSERT_GE(lines.size(), 3u);
                    // At 20 pixels a line the limit is 224, so eleven lines (220) fit and twelve
                    // (240) do not.
                    EXPECT_LE(20 * lines.size(), 240u - 16) << "taller than the screen";
                    for (const std::u32string& line : lines) {
                        // string_width measures in the current draw font, which has to be the one
                        // the lines were laid out with.
                        eng::draw_set_font(static_cast<int>(g.txt_font));
                        const std::string utf8 = eng::utf8_encode(line);
                        EXPECT_LE(eng::string_width(utf8), wrap) << utf8;
                        // The blank line has no first or last character; front and back on an
                        // empty string are undefined.
                        if (line.empty()) continue;
                        EXPECT_NE(line.front(), U' ') << utf8;
                        EXPECT_NE(line.back(), U' ') << utf8;
                    }
                    // the last sentence: the lines after the one blank line
                    const auto blank = std::find(lines.begin(), lines.end(), std::u32string());
                    // Has to stop the test here, since the loop below starts one past the blank
                    // line.
                    ASSERT_NE(blank, lines.end()) << "no blank line before the last sentence";
                    std::string after;
                    // Joins the wrapped lines with single spaces, which gives back the closing
                    // sentence only if each break fell between two words.
                    for (auto it = blank + 1; it != lines.end(); ++it)
                        after += (after.empty() ? "" : " ") + eng::utf8_encode(*it);
                    EXPECT_EQ(after, closing);
                }
            }
        }
    }
}

TEST(Message, DrawnOutlinedAndCentredByAspect) {
    for (bool four_three : {false, true}) {
        MessageRig rig;
        rig.sim.g().camera_changed = four_three;
        rig.sim.g().txt_font = 2;
        obj_message* m = rig.show(0);
        rig.sim.run(1);
        std::vector<eng::DrawCall> texts;
        // Keeps the drawing order, so the last text call is the one that lies on top of the
        // outline copies.
        for (const auto& c : rig.calls_of(m->id))
            if (c.kind == eng::DrawKind::Text) texts.push_back(c);
        ASSERT_EQ(texts.size(), 9u) << "eight outline copies and the text";
        const eng::DrawCall& top = texts.back();
        EXPECT_TRUE(top.gui);
        EXPECT_EQ(top.colour, eng::c_white);
        EXPECT_EQ(texts[0].colour, eng::c_black);
        // Half of the view's width: 320 / 2 = 160 in 4:3 and 384 / 2 = 192 in the wide view.
        EXPECT_EQ(top.x, four_three ? 160 : 192);
        EXPECT_EQ(top.y, 40);
        EXPECT_EQ(top.sep, 20);
        EXPECT_EQ(top.wrap, four_three ? 280 : 330);
        EXPECT_EQ(top.halign, eng::HAlign::Center);
        EXPECT_EQ(top.font, 2);
    }
}

// The longest text, in the narrow view, rises so that its last line stays on the screen.
TEST(Message, ATextTooLongForItsPlaceRises) {
    MessageRig rig(support::GameSim::Data::Package);
    rig.sim.g().camera_changed = true;
    rig.sim.g().font_type = 0;
    rig.sim.g().lang = 3;
    scr_font();
    obj_message* m = rig.show(0, 3);
    rig.sim.run(1);
    std::optional<eng::DrawCall> top;
    for (const auto& c : rig.calls_of(m->id))
        if (c.kind == eng::DrawKind::Text) top = c;
    ASSERT_TRUE(top);
    // The height is measured in the current font, so the font of the drawn call is set first.
    eng::draw_set_font(top->font);
    const double height = eng::string_height_ext(top->text, top->sep, top->wrap);
    // At its usual place, 40, a block taller than 192 would pass row 232. It then starts at 232
    // minus its height instead; a block of 200, for example, would start at 32.
    EXPECT_LT(top->y, 40);
    EXPECT_EQ(top->y + height, 232) << "8 above the bottom";
}

} // namespace
