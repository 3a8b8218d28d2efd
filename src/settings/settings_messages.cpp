/*
 * Builds the texts shown when the settings file is damaged, unreadable or not saved, each in
 * Italian, French or English. Each message is a fixed sentence chosen by LocalText, with the file
 * name, the kept copy's name or the error text joined onto it.
 */
#include "settings/settings_messages.h"

#include "model/words.h"

namespace quorv {

namespace {

// The three texts are ordered Italian, French, English, and LanguageColumn(lang) gives the index
// into that order.
std::string LocalText(Language lang, const char* it, const char* fr, const char* en) {
    const char* const texts[] = {it, fr, en};
    return texts[LanguageColumn(lang)];
}

}  // namespace

std::string DamagedSettingsText(Language lang, const std::string& file,
                                const std::string& setAsideAs) {
    // With no kept copy, the sentence ends in a line break and the file name follows on its own
    // line.
    if (setAsideAs.empty())
        return LocalText(lang, "Il file delle impostazioni è danneggiato; uso i valori iniziali.\n",
                         "Le fichier d'options est endommagé ; valeurs par défaut.\n",
                         "The settings file is damaged; using the defaults.\n") +
               file;
    std::string text =
        LocalText(lang,
                  "Il file delle impostazioni %1 è danneggiato: è conservato come %2 "
                  "e si usano i valori iniziali.",
                  "Le fichier d'options %1 est endommagé : il est gardé sous %2 et "
                  "les valeurs par défaut sont utilisées.",
                  "The settings file %1 is damaged: it is kept as %2 and the "
                  "defaults are used.");
    // Each placeholder occurs once in every language's sentence, so both finds succeed. %1 is
    // filled before %2 is searched for.
    text.replace(text.find("%1"), 2, file);
    text.replace(text.find("%2"), 2, setAsideAs);
    return text;
}

std::string UnreadableSettingsText(Language lang, const std::string& error) {
    return LocalText(lang, "Impossibile leggere le impostazioni; uso i valori iniziali.\n",
                     "Impossible de lire les options ; valeurs par défaut.\n",
                     "The settings could not be read; using the defaults.\n") +
           error;
}

std::string UnsavedSettingsText(Language lang, const std::string& error) {
    return LocalText(lang, "Impossibile salvare le impostazioni.\n",
                     "Impossible d'enregistrer les options.\n",
                     "The settings could not be saved.\n") +
           error;
}

}  // namespace quorv
