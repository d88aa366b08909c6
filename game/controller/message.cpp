/*
 * Shows the unlock message for the current language and stage, and on a jump press marks it as
 * seen and starts the fade out. Creation picks the jingle from the stage; each step handles the
 * press first and looks the text up second; drawing only reads the text that the steps left.
 * Stages 0, 2 and 4 each mean a message is due, and the odd number after each means it was seen,
 * so raising the shared global also makes later lookups find nothing. The fade object doubles as
 * the latch: while it exists, presses are ignored.
 */
#include "game/controller/message.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/display.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fonts.hpp"
#include "game/common/obj_controls.hpp"
#include "game/common/settings_keys.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"

#include <algorithm>

namespace game {

namespace {

// One message: its text, then a run of spaces that puts the last sentence on a line of its own
// when the text wraps, then that sentence.
struct Message {
    // lang and beaten together are the key, and the first row that matches wins, so a second row
    // with the same pair would never be shown. gap must be at least 2: message_layout takes a
    // single space for an ordinary one between words, and a negative count would turn huge in the
    // cast to size_t.
    int lang, beaten, gap;
    const char* text;
    const char* closing;
};

// clang-format off
constexpr Message messages[] = {
    {0, 0, 34,
     "You have unlocked Hero Mode! This difficult mode, available under 'New Game', causes enemies to do double damage and makes the canteen unavailable. Perhaps you should beat the game again in Hero mode to see what happens...?",
     "Press the Jump Key to Continue."},
    {0, 2, 42,
     "Congrats on beating the game on Hero Mode! You have now have unlocked Ardwyn and King Tovrane as playable characters, available under the new Extras menu! I wonder what'll happen if you beat the game as the King...",
     "Press the Jump Key to Continue."},
    {0, 4, 34,
     "Wow! You are a true warrior! Congratulations! As a reward, god mode and infinite item cheats are now available to you. There are no further unlockables. Thank you so much for playing the game!",
     "Press the Jump Key to Continue."},
    {1, 0, 34,
     "¡Has desbloqueado Modo Héroe! Este modo de dificultad, disponible bajo 'Nuevo Juego', hace que los enemigos realizen doble daño y desactiva la cantinplora. ¿Quizá pase algo si completas el juego en Modo Héroe...?",
     "Presiona la tecla de Salto para continuar."},
    {1, 2, 38,
     "¡Enhorabuena por completar el Modo Héroe! ¡Has desbloqueado a Ardwyn y al Rey Tovrane como personajes jugables, disponibles en el menú de extras! Me pregunto qué sucederá si completas el juego como el Rey...",
     "Presiona la tecla de Salto para continuar."},
    {1, 4, 62,
     "¡A la madre! ¡Seguro estás orgulloso! ¡Muy bien! Ya no queda nada, así que ten un Modo Dios y unos trucos. Ya no quedan desbloqueables, pero lo has hecho estupendo. ¡Gracias por jugar!",
     "Presiona la tecla de Salto para continuar."},
    {2, 0, 3,
     "Vous avez débloqué le Mode Héros! Dans ce mode plus coriace, disponible dans 'Nouveau jeu', les ennemis feront le double de dommages et le Flacon sera inutilisable. Peut-être que vous devriez finir le jeu en Mode Héros pour voir ce qui pourrait se passer...?",
     "Pressez le bouton Saut pour continuer."},
    {2, 2, 3,
     "Félicitations pour avoir terminé le jeu en Mode Héros! Vous avez débloqué Ardwyn et le Roi Tovrane en tant que personnages jouables, disponibles dans le menu Extras! Que pourrait-il se passer si vous terminiez le jeu en tant que Roi...",
     "Pressez le bouton Saut pour continuer."},
    {2, 4, 3,
     "Wow! Vous êtes un vrai guerrier luttant pour la paix! En récompense, le Mode Divin et le mode Objets Infinis sont disponibles. Il n'y a plus rien à débloquer. Nous vous remercions d'avoir joué au jeu!",
     "Pressez le bouton Saut pour continuer."},
    {3, 0, 34,
     "Du hast den Hero Mode freigeschaltet! Dieser schwierige Modus ist verfügbar unter 'Neues Spiel' und lässt Gegner doppelten Schaden verursachen. Außerdem kannst Du die Flasche nicht mehr benutzen. Vielleicht solltest Du das Spiel im Hero Mode durchspielen, um zu sehen was geschieht...?",
     "Drücke die Sprungtaste um fortzufahren."},
    {3, 2, 34,
     "Glückwunsch, Du hast den Hero Mode geschafft! Ardwyn und König Tovrane sind nun als spielbare Charaktere freigeschaltet. Sie sind im neuen 'Extras' Menü verfügbar! Ich frage mich, was wohl passiert, falls Du das Spiel als König beendest...",
     "Drücke die Sprungtaste um fortzufahren."},
    {3, 4, 34,
     "Wow! Du bist ein wahrer Krieger! Gratulation! Zur Belohnung sind nun God Mode und Cheats für unendliche Items verfügbar. Du hast somit alles freigeschaltet. Vielen Dank fürs Spielen!",
     "Drücke die Sprungtaste um fortzufahren."},
    {4, 0, 34,
     "Je hebt Hero Mode vrijgespeeld! In deze lastige modus, beschikbaar onder 'Nieuw Spel', doen vijanden dubbel zo veel schade en is de Veldfles niet bruikbaar. Misschien staat er nog een verrassing te wachten als je spel uitspeelt in Hero Mode...?",
     "Druk op de 'Springen' knop om door te gaan."},
    {4, 2, 43,
     "Gefeliciteerd met het uitspelen van het spel in Hero Mode! Je hebt Ardwyn en Koning Tovrane vrijgespeeld als speelbare karakters. Deze zijn te vinden in het Extras menu. Ik vraag me af wat er gebeurd als je het spel uitspeelt als de Koning...",
     "Druk op de 'Springen' knop om door te gaan."},
    {4, 4, 34,
     "Wow! Je bent een echte doorzetter! Gefeliciteerd! Als beloning zijn de onsterfelijkheid en onbeperkte items cheats beschikbaar gemaakt. Alles is nu vrijgespeeld! Heel erg bedankt voor het spelen!",
     "Druk op de 'Springen' knop om door te gaan."},
    {5, 0, 34,
     "Hai sbloccato la modalità Eroe ! In questa modalità difficile, disponibile nel menù 'Nuova Partita', causerà i nemici ad esser due volte più potenti e toglie la borraccia. Dovresti forse finire il gioco in modalità Eroe per vedere cosa succede...?",
     "Premi il tasto di salto per proseguire."},
    {5, 2, 42,
     "Congratulazioni per aver finito il gioco in modalità Eroe ! Hai sbloccato Ardwyn e Re Tovrane come personaggi giocabili, disponibili nel menù Bonus ! Mi chiedo cosa succederà se finisci il gioco con il Re...",
     "Premi il tasto di salto per proseguire."},
    {5, 4, 33,
     "Wow ! Sei un vero guerriero ! Congratulazioni ! Come ricompensa, hai sbloccato i cheat codes per il gode mode e gli oggetti infiniti. Non ci sono altri Bonus. Grazie mille per aver finito questo gioco !",
     "Premi il tasto di salto per proseguire."},
    {6, 0, 34,
     "Открыт Режим Героя! Этот сложный режим, доступный при выборе 'Новой игры', удваивает силу врагов и убирает возможность использовать флягу. Может вам стоит пройти игру заново в Режиме Героя - кто знает, может что-то произойдет?",
     "Нажмите кнопку прыжка чтобы прололжить."},
    {6, 2, 43,
     "Поздравляю, ты стал героем! Теперь ты можешь поиграть за Ardwyn и Tovrane, доступных в Меню Бонусов! Интересно, что произойдет если король спасет сам себя?...",
     "Нажмите кнопку прыжка чтобы прололжить."},
    {6, 4, 34,
     "Вау! Да о такой крутизне могут только мечтать простые смертные! Теперь вам доступны Режим Бога и Бесконечные Предметы. Больше наград нет. Спасибо что прошел игру до конца, мальчик мой!",
     "Нажмите кнопку прыжка чтобы прололжить."},
};
// clang-format on

// The jingle of each message.
struct Jingle {
    // beaten is compared with the result of beaten_stage, not with the raw global, so a value
    // outside 0 to 5 plays the row for 0.
    int beaten, sound;
};
// Only the even stages have a row; with an odd stage no jingle starts.
constexpr Jingle jingles[] = {{0, 124}, {2, 77}, {4, 19}};

// Raises the stage from a due message to the one seen, and stores it at once.
void record_seen(Globals& g, int due) {
    // 0 becomes 1, 2 becomes 3 and 4 becomes 5. The fade after the credits sends these odd stages
    // to the main menu instead of here, which keeps a seen message from coming back. The global
    // changes first because the write below stores its new value.
    g.game_beaten = due + 1;
    eng::ini_open(settings::file_name);
    settings::write(settings::gbeat, g.game_beaten);
    eng::ini_close();
}

} // namespace

// Works byte by byte, which is safe for the accented and Cyrillic texts because in UTF-8 no byte
// of a longer character equals a space. For example, "a b", three spaces and "c" gives "a b", two
// line feeds and "c". The length of the run does not matter, so gaps of 3 and 62 are drawn alike.
std::string message_layout(std::string_view text) {
    std::string out;
    // The header has no increment because the two branches advance by different amounts: a whole
    // run, or one byte.
    for (std::size_t i = 0; i < text.size();) {
        // The bound on i + 1 comes before the read of the next byte, so a lone space at the very
        // end is copied as it is.
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
            while (i < text.size() && text[i] == ' ')
                ++i;
            out += "\n\n";
            continue;
        }
        out += text[i++];
    }
    return out;
}

// beaten_stage folds any value outside 0 to 5 into 0, so 7 finds the message for 0, while 3 stays
// 3 and matches no row.
std::string message_text_for(double lang, double game_beaten) {
    for (const Message& m : messages)
        if (eng::eq(lang, m.lang) && eng::eq(beaten_stage(game_beaten), m.beaten))
            return std::string(m.text) + std::string(static_cast<std::size_t>(m.gap), ' ') +
                   m.closing;
    return {};
}

void scr_message_text(obj_message& self) {
    const Globals& g = global();
    std::string text = message_text_for(g.lang, g.game_beaten);
    // Keeping the old text on an empty result is what holds the message on screen after the press:
    // once 2 has become 3 the lookup finds nothing, yet the words must stay while the fade runs.
    if (!text.empty()) self.message_text = std::move(text);
}

void obj_message::create() {
    Globals& g = global();
    eng::instance_activate_object(obj_controls::number);
    eng::instance_activate_object(input_controller_object::number);
    g.key_jump = false; // the press that ended the credits is not seen again
    // An unmatched pair never overwrites the text, so it has to start out empty here.
    message_text.clear();
    const double stage = beaten_stage(g.game_beaten);
    for (const Jingle& j : jingles)
        if (eng::eq(stage, j.beaten)) eng::audio_play_sound(j.sound, 3, false);
}

// Each test sees the value the one before left; each raises it to an odd number, so at most one
// writes. A press while the fade runs makes one more fade and raises nothing.
void obj_message::step() {
    Globals& g = global();
    // Once the fade runs, further presses change nothing: one fade, one room change.
    if (g.key_jump && !eng::instance_exists<obj_fade_opening>()) {
        // Does not affect the message, since draw_gui selects txt_font itself before it measures
        // and draws.
        eng::draw_set_font(static_cast<int>(g.font));
        // Tests the folded stage, so an out-of-range value such as 7 is treated as 0 and stored as
        // 1. The two tests below can use the raw value, because folding leaves 2 and 4 unchanged.
        if (eng::eq(beaten_stage(g.game_beaten), 0)) record_seen(g, 0);
        if (eng::eq(g.game_beaten, 2)) record_seen(g, 2);
        if (eng::eq(g.game_beaten, 4)) record_seen(g, 4);
        // Made even when no test matched, so a press at an odd stage still leaves the screen. From
        // the next step on, its existence closes the condition above.
        eng::instance_create_depth<obj_fade_opening>(x, y, -1000);
    }
    // Runs every step, so the text follows a change of g.lang while a message is still due.
    scr_message_text(*this);
}

void obj_message::draw_gui() {
    const Globals& g = global();
    // Must come before top() is called: the measured height depends on the font that is current at
    // that moment.
    eng::draw_set_font(static_cast<int>(g.txt_font));
    eng::draw_set_halign(eng::fa_center);
    // The same laid-out string is measured and drawn; message_text itself keeps its run of spaces.
    const std::string shown = message_layout(message_text);
    // 40 from the top; a text too long for that rises until it ends 8 above the bottom
    const auto top = [&](double width) {
        const double bottom = eng::surface_get_height(eng::application_surface) - 8;
        // The line pitch of 20 and the width must equal those passed to the drawing call, or the
        // text would wrap differently from what was measured. On a surface 240 high, a text 150
        // high could start at 82 and so stays at 40, while one 210 high starts at 232 - 210 = 22.
        return std::min(40.0, bottom - eng::string_height_ext(shown, 20, width));
    };
    // The text is centred on x, so the wrap width spreads to both sides: 192 with 330 covers 27 to
    // 357, and 160 with 280 covers 20 to 300. Change a centre and its width together, and the
    // width in both places of the call.
    if (g.camera_changed == false)
        draw_text_outlined(192, top(330), eng::c_black, eng::c_white, shown, 20, 330);
    else if (g.camera_changed == true)
        draw_text_outlined(160, top(280), eng::c_black, eng::c_white, shown, 20, 280);
}

} // namespace game
