// The words of the short texts and region names as the game's design gives them, every language
// of every one, against the data files the game reads (data/texts) and the globals' lists of
// their names: a text edited in one of them fails here.
#include "game/common/texts.hpp"
#include "game/common/worldnames.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Each test reads the data files afresh, asks the game for its list of globals and walks that list
// beside an expected table written out here. Place i of the list must carry the key of row i, and
// the text found under that key must match in each language. The order of the rows is therefore
// part of what is tested, and a new global needs its row at the same place. Region names are kept
// for fewer languages and widened to the full set before they are compared.
const std::string texts_dir = std::string(GLIMSTAR_DATA_DIR) + "/texts";

// English, Spanish, French, German, Dutch, Italian, Russian
struct ShortText {
    // The key serves twice: it must equal the name at the same place in game_text_globals(), and
    // the data table is searched with it. Rows can't be sorted or regrouped without the same
    // change in the globals' list.
    const char* key;
    // The place in the array is the language number, so text[0] is the English text and text[6]
    // the Russian one. Give all language_count strings in a row: a shorter row still compiles, but
    // the places left out become null pointers, and comparing a std::string with a null pointer is
    // undefined.
    std::array<const char*, game::language_count> text;
};

// clang-format off
constexpr ShortText short_texts[] = {
    {"txt_aspectog", {"Aspect: Original", "Aspecto: Original", "Aspect: Original", "B. Aspekt: Original", "Aspect: Origineel", "Aspetto: Originale", "Аспект: Оригинал"}},
    {"txt_aspect43", {"Aspect: 4:3", "Aspecto: 4:3", "Aspect: 4:3", "B. Aspekt: 4:3", "Aspect: 4:3", "Aspetto: 4:3", "Аспект: 4:3"}},
    {"txt_aspectwide", {"Aspect: Wide", "Aspecto: Extendido", "Aspect: Large", "B. Aspekt: Breit", "Aspect: Breed", "Aspetto: Largo", "Аспект: Широк"}},
    {"txt_autosave_on", {"Autosave: On", "Autoguardado: Sí", "Sauv. Auto: On", "A. Speichern: An", "A. opslaan: Aan", "Salvataggio Auto: On", "A. Cпасти: Вкл"}},
    {"txt_autosave_off", {"Autosave: Off", "Autoguardado: No", "Sauv. Auto: Off", "A. Speichern: Aus", "A. opslaan: Uit", "Salvataggio Auto: Off", "A. Cпасти: Выкл"}},
    {"txt_back", {"Back", "Atrás", "Annuler", "Zurück", "Terug", "Indietro", "Назад"}},
    {"txt_char_tarro", {"Character:  Tarro          ", "Personaje:  Tarro          ", "Personnage: Tarro          ", "Charakter:  Tarro          ", "Karakter:  Tarro          ", "Personaggio:  Tarro          ", "Персонаж:  Tarro"}},
    {"txt_char_ardwyn", {"Character:  Ardwyn          ", "Personaje:  Ardwyn          ", "Personnage: Ardwyn          ", "Charakter:  Ardwyn          ", "Karakter:  Ardwyn          ", "Personaggio:  Ardwyn          ", "Персонаж:  Ardwyn"}},
    {"txt_char_tovr", {"Character:  Tovrane       ", "Personaje:  Tovrane       ", "Personnage: Tovrane       ", "Charakter:  Tovrane       ", "Karakter:  Tovrane       ", "Personaggio:  Tovrane       ", "Персонаж:  Tovrane"}},
    {"txt_m_continue", {"Continue", "Continuar", "Continuer le jeu", "Fortsetzen", "Vervolg spel", "Proseguire", "Продолжить"}},
    {"txt_endgame", {"End Game", "Salir", "Fin de jeu", "Spiel beenden", "Beëindig spel", "Uscire dal Gioco", "Выйти"}},
    {"txt_extras", {"Extras", "Extras", "Extras", "Extras", "Extras", "Bonus", "Бонусы"}},
    {"txt_fs_on", {"Fullscreen: Yes", "Pantalla completa: Sí", "Plein Ecran: Oui", "Vollbild: Ja", "Volledig scherm: Ja", "Schermo Pieno: Sì", "Полный Экран: да"}},
    {"txt_fs_off", {"Fullscreen: No", "Pantalla completa: No", "Plein Ecran: Non", "Vollbild: Nein", "Volledig scherm: Nee", "Schermo Pieno: No", "Полный Экран: Нет"}},
    {"txt_game_menu", {"Game Menu", "Menú de Juego", "Menu", "Spielauswahl", "Spelmenu", "Menù di Gioco", "Меню Игры"}},
    {"txt_game_one", {"Game One", "Juego 1", "Jeu Un", "Spiel Eins", "Spel Een", "Gioco Uno", "Файл Первый"}},
    {"txt_game_one_hm", {"Game One -HM", "Juego 1 -MH", "Jeu Un -MH", "Spiel Eins -HM", "Spel Een -HM", "Gioco Uno -ME", "Файл Первый -РГ"}},
    {"txt_game_two", {"Game Two", "Juego 2", "Jeu Deux", "Spiel Zwei", "Spel Twee", "Gioco Due", "Файл Второй"}},
    {"txt_game_two_hm", {"Game Two -HM", "Juego 2 -MH", "Jeu Deux -MH", "Spiel Zwei -HM", "Spel Twee -HM", "Gioco Due -ME", "Файл Второй -РГ"}},
    {"txt_game_three", {"Game Three", "Juego 3", "Jeu Trois", "Spiel Drei", "Spel Drie", "Gioco Tre", "Файл Третий"}},
    {"txt_game_three_hm", {"Game Three -HM", "Juego 3 -MH", "Jeu Trois -MH", "Spiel Drei -HM", "Spel Drie -HM", "Gioco Tre -ME", "Файл Третий -РГ"}},
    {"txt_godmode_on", {"God Mode: On", "Modo Dios: Sí", "Mode Divin: On", "God Mode: An", "Onsterfelijk: Aan", "God Mode: On", "Режим Бога: Вкл"}},
    {"txt_godmode_off", {"God Mode: Off", "Modo Dios: No", "Mode Divin: Off", "God Mode: Aus", "Onsterfelijk: Uit", "God Mode: Off", "Режим Бога: Выкл"}},
    {"txt_heromode", {"Hero Mode", "Modo Héroe", "Mode Héros", "Hero Mode", "Hero Mode", "Modalità Eroe", "Режим Героя"}},
    {"txt_loadgame", {"Load Game", "Cargar Juego", "Charger le jeu", "Spiel laden", "Laad spel", "Carica Partita", "Загрузить"}},
    {"txt_newgame", {"New Game", "Nuevo Juego", "Nouveau jeu", "Neues Spiel", "Nieuw spel", "Nuova Partita", "Новая Игра"}},
    {"txt_no", {"No", "No", "Non", "Nein", "Nee", "No", "Нет"}},
    {"txt_options", {"Options", "Opciones", "Options", "Optionen", "Opties", "Opzioni", "Опции"}},
    {"txt_remast_on", {"Remastered Mode:  On          ", "Remasterizado: Sí        ", "Remaster:  On          ", "Remastered Mode: An", "Remastered Mode:  Aan         ", "Remaster:  On          ", "Ремастера:  вкл"}},
    {"txt_reamst_off", {"Remastered Mode:        Off", "Remasterizado:        No ", "Remaster:        Off", "Remastered Mode: Aus", "Remastered Mode:        Uit", "Remaster:        Off", "Ремастера: выкл"}},
    {"txt_savegame", {"Save Game", "Guardar Juego", "Sauver le jeu", "Spiel speichern", "Bewaar spel", "Salva la partita", "Сохранить Игру"}},
    {"txt_startgame", {"Start Game", "Iniciar Juego", "Commencer le jeu", "Spiel beginnen", "Start spel", "Comincia la partita", "Начать Игру"}},
    {"txt_subs_on", {"Subtitles: On", "Subtítulos: Sí", "Sous-titres: On", "Untertitel: An", "Ondertiteling: Aan", "Sottotitoli: On", "Субтитры: Вкл"}},
    {"txt_subs_off", {"Subtitles: Off", "Subtítulos: No", "Sous-titres: Off", "Untertitel: Aus", "Ondertiteling: Uit", "Sottotitoli: Off", "Субтитры: Выкл"}},
    {"txt_gametitle", {"Skarnvale", "Skarnvale", "Skarnvale", "Skarnvale", "Skarnvale", "Skarnvale", "Skarnvale"}},
    {"txt_cheat_unlitems_on", {"Inf. Items: On", "Objetos Inf.: Sí", "Objets Inf.: On", "Unendliche Items: An", "Onbeperkte Items: Aan", "Ogg. Infiniti: On", "Беск. Вещи: Вкл"}},
    {"txt_cheat_unlitems_off", {"Inf. Items: Off", "Objetos Inf.: No", "Objets Inf.: Off", "Unendliche Items: Aus", "Onbeperkte Items: Uit", "Ogg. Infiniti: Off", "Беск. Вещи: Выкл"}},
    {"txt_yes", {"Yes", "Sí", "Oui", "Ja", "Ja", "Sì", "Yes"}},
    {"txt_locked", {"Locked!", "¡Cerrado!", "Enfermé!", "Verschlossen!", "Gesloten!", "Chiuso !", "Заперто!"}},
    {"txt_no_money", {"Not enough rubies!", "¡No tienes suficientes rubíes!", "Pas assez de rubis!", "Nicht genug Rubine!", "Niet genoeg robijnen!", "Non hai abbastanza rubini !", "Недостаточно рубинов!"}},
    {"txt_no_money_remast", {"Not enough dravels!", "¡No tienes suficientes dravels!", "Pas assez de rubis!", "Nicht genug Rubine!", "Niet genoeg dravels!", "Non hai abbastanza rubini !", "Недостаточно dravels!"}},
    {"txt_game_over", {"Continue?", "¿Continuar?", "Continuer?", "Fortsetzen?", "Doorgaan?", "Continua?", "Продолжить?"}},
    {"txt_book_of_velmora", {"Book of Velmora", "Libro de Velmora", "Livre de Velmora", "Buch von Velmora", "Boek van Velmora", "Libro di Velmora", "Книга Velmora"}},
    {"txt_bell", {"Bell", "Campana", "Cloche", "Glocke", "Bel", "Campana", "Колокол"}},
    {"txt_cor_topline", {"Crystal of", "Cristal de", "Cristal de", "Kristall der", "Kristal der", "Cristallo di", "Кристалл"}},
    {"txt_cor_bottomline", {"Reflection", "Reflección", "Réflexion", "Reflektionen", "Weerkaatsing", "Riflessione", "Отражения"}},
    {"txt_cov", {"Crystal of Vision", "Cristal de Visión", "Cristal de Vision", "Kristall der Visionen", "Kristal der Beelden", "Cristallo di Visione", "Кристалл Прозрения"}},
    {"txt_firediamond", {"Fire Diamond", "Diamante Fuego", "Diamant de Feu", "Feuerdiamant", "Vuurdiamant", "Diamante di Fuoco", "Огненный Алмаз"}},
    {"txt_pomvelberries", {"Pomvel Berries", "Bayas de Agarre", "Baies de Pomvel", "Pomvel-Beeren", "Pomvelbessen", "Frutta Pomvel", "Ягоды Захвата"}},
    {"txt_icecrystal", {"Ice Crystal", "Cristal Hielo", "Cristal de Glace", "Eiskristall", "Ijskristal", "Cristallo di Ghiaccio", "Ледяной Кристалл"}},
    {"txt_necklace", {"Necklace", "Collar", "Collier", "Halskette", "Ketting", "Collana", "Ожерелье"}},
    {"txt_wingedhelm", {"Winged Helmet", "Sombrero Alado", "Casque Ailé", "Geflügelter Helm", "Gevleugelde Helm", "Elmetto Alato", "Крылатый Шлем"}},
};
// clang-format on

// The region names exist in Spanish, Italian and Russian; every other language has none (an
// empty label).
constexpr int named_languages[] = {1, 5, 6};
// A row has one column for each entry of named_languages, not for each language of the game.
// Column k belongs to language named_languages[k], so text[1] is the Italian name, language 5.
struct RegionName {
    const char* key;
    // The size follows named_languages, so a number added there gives each row one more column. A
    // row not filled up would hold a null pointer in it, which the test below would then assign to
    // a std::string.
    std::array<const char*, std::size(named_languages)> text;
};

// clang-format off
constexpr RegionName region_names[] = {
    {"txt_emberwick", {"Emberwick", "Emberwick", "Emberwick"}},
    {"txt_ashmere", {"Ashmere", "Ashmere", "Ashmere"}},
    {"txt_fdolv", {"Fortaleza Dolvane", "Dolvane della Fortezza", "Крепость Dolvane"}},
    {"txt_morvaks_lair", {"Guarida de Morvak", "Tana di Morvak", "Логово Morvak"}},
    {"txt_quolmar", {"", "", "Quolmar"}},
    {"txt_dashvel", {"", "", "Dashvel"}},
    {"txt_qbzr", {"Bazar Quibbard", "", "Quibbard Базар"}},
    {"txt_lmere", {"Lonmere", "Lonmere", "Lonmere"}},
    {"txt_ostrel", {"", "", "Ostrel"}},
    {"txt_brassgar", {"", "", "Brassgar"}},
    {"txt_presklin", {"", "", "Presklin"}},
    {"txt_wexmoor_caves", {"Cuevas Wexmoor", "Caverne di Wexmoor", "Пещеры Wexmoor"}},
    {"txt_wscar", {"Wrenscar", "Wrenscar", "Wrenscar"}},
    {"txt_qfish_falls", {"Cataratas Quillmere", "Cascate di Quillmere", "Водопад Quillmere"}},
    {"txt_caldry_lhouse", {"Faro de Caldry", "Faro di Caldry", "Маяк Caldry"}},
};
// clang-format on

game::TextTables tables() {
    // Reads the folder anew for each caller, so neither test depends on tables the other one
    // loaded. Faults found while reading fail the calling test but don't stop it: the comparisons
    // still run on whatever was read.
    std::vector<std::string> errors;
    game::TextTables t = game::read_texts(texts_dir, errors);
    // front() would be undefined on an empty vector, but the message after the macro is evaluated
    // only when the expectation fails, and then there is at least one error to print.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return t;
}

// Copies the text out, so the tests can compare and print it without handling the null pointer
// that find gives for a key the language lacks.
std::string text(const game::TextTable& table, int lang, const char* key) {
    const std::string* s = table.find(lang, key);
    // The marker keeps a missing key apart from an empty text. txt_quolmar is expected to be empty
    // in Spanish, so returning an empty string here would let a deleted line pass the comparison.
    return s ? *s : "(missing)";
}

TEST(TextWords, ShortTextsInEveryLanguage) {
    const game::TextTables t = tables();
    const auto globals = game::game_text_globals();
    // This has to be an ASSERT, which ends the test: the loop runs to globals.size() and indexes
    // short_texts with the same i, so a longer list would read past the end of the array and a
    // shorter one would leave the last rows unchecked.
    ASSERT_EQ(globals.size(), std::size(short_texts));
    for (std::size_t i = 0; i < globals.size(); ++i) {
        const ShortText& s = short_texts[i];
        // Only the name is compared by place; the texts below are looked up by the row's own key.
        // If txt_yes and txt_no changed places in the globals' list, two name checks would fail
        // and the text checks would still pass.
        EXPECT_EQ(globals[i].name, s.key) << "the globals' list, place " << i;
        for (int lang = 0; lang < game::language_count; ++lang)
            EXPECT_EQ(text(t.game_text, lang, s.key), s.text[lang])
                << s.key << ", language " << lang;
    }
}

TEST(TextWords, RegionNamesInEveryLanguage) {
    const game::TextTables t = tables();
    const auto globals = game::worldname_globals();
    ASSERT_EQ(globals.size(), std::size(region_names));
    for (std::size_t i = 0; i < globals.size(); ++i) {
        const RegionName& r = region_names[i];
        EXPECT_EQ(globals[i].name, r.key) << "the globals' list, place " << i;
        // Starts with an empty string for each language, which is already the right expectation
        // for those outside named_languages. A new array for each region keeps one region's names
        // out of the next.
        std::array<std::string, game::language_count> want{};
        // For txt_qbzr this sets want[1] to Bazar Quibbard, want[5] to an empty string and want[6]
        // to the Russian name, and leaves 0, 2, 3 and 4 empty.
        for (std::size_t k = 0; k < std::size(named_languages); ++k)
            want[named_languages[k]] = r.text[k];
        // Languages without names are compared too. English needs an entry for txt_emberwick whose
        // text is empty: with that line gone, text() would give (missing) and the check would
        // fail.
        for (int lang = 0; lang < game::language_count; ++lang)
            EXPECT_EQ(text(t.worldname_sub, lang, r.key), want[lang])
                << r.key << ", language " << lang;
    }
}

} // namespace
