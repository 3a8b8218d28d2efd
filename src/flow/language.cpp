/*
 * Forces the session language to Italian, French or English, then shows the table's captions in
 * it.
 */
#include "flow/language.h"

#include "flow/session.h"
#include "table/table_controls.h"

namespace quorv {

void SetLanguage(Session& s) {
    Language& lang = s.settings.language;
    if (lang != Language::Italian && lang != Language::French) lang = Language::English;

    ShowCaptionsOf(s.table, lang);
    s.view->tableChanged();
}

}  // namespace quorv
