#include "flow/settings_io.h"

#include <string>

#include "flow/session.h"
#include "model/words.h"

namespace quorv {

namespace {
const char* const kTitle = "Quorvantile V5.0";

std::string LocalText(Language lang, const char* it, const char* fr, const char* en) {
    const char* const texts[] = {it, fr, en};
    return texts[LanguageColumn(lang)];
}
}  // namespace

SettingsLoad LoadSettings(Session& s) {
    const auto file = s.paths.settingsFile();
    SettingsLoad load = LoadSettings(file, s.paths.programDir.string());
    s.settings = load.settings;
    if (load.damaged) {
        const std::string bad = load.setAsideAs.empty() ? std::string() : load.setAsideAs.string();
        std::string text =
            bad.empty()
                ? LocalText(s.settings.language,
                            "Il file delle impostazioni è danneggiato; uso i valori iniziali.\n",
                            "Le fichier d'options est endommagé ; valeurs par défaut.\n",
                            "The settings file is damaged; using the defaults.\n") +
                      file.string()
                : LocalText(s.settings.language,
                            "Il file delle impostazioni %1 è danneggiato: è conservato come %2 "
                            "e si usano i valori iniziali.",
                            "Le fichier d'options %1 est endommagé : il est gardé sous %2 et les "
                            "valeurs par défaut sont utilisées.",
                            "The settings file %1 is damaged: it is kept as %2 and the defaults "
                            "are used.");
        if (!bad.empty()) {
            text.replace(text.find("%1"), 2, file.string());
            text.replace(text.find("%2"), 2, bad);
        }
        s.view->message(text, kTitle);
    }
    if (!load.error.empty()) {
        s.view->message(LocalText(s.settings.language,
                                  "Impossibile leggere le impostazioni; uso i valori iniziali.\n",
                                  "Impossible de lire les options ; valeurs par défaut.\n",
                                  "The settings could not be read; using the defaults.\n") +
                            load.error,
                        kTitle);
    }
    return load;
}

Status SaveSettings(Session& s, int windowStateNow) {
    Status st =
        SaveSettings(s.paths.settingsFile(), s.settings, windowStateNow, s.paths.replaceFile);
    if (!st.ok()) {
        s.view->message(LocalText(s.settings.language, "Impossibile salvare le impostazioni.\n",
                                  "Impossible d'enregistrer les options.\n",
                                  "The settings could not be saved.\n") +
                            st.error,
                        kTitle);
    }
    return st;
}

Status SetDefaultPositions(Session& s, int screenWidth, int screenHeight, int windowStateNow) {
    SetDefaultPositions(s.settings, screenWidth, screenHeight);
    return SaveSettings(s, windowStateNow);
}

}  // namespace quorv
