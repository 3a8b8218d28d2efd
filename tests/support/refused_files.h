// What the game list refuses to read, made at a name, and the words each
// language says after the name: the app tests' table of refused game files.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/pbn_lines.h"
#include "model/types.h"

namespace quorv::test {

enum class Refused { Folder, Fifo, Unreadable, LinkLoop, TooLarge, LinkToNothing };

inline constexpr Refused kRefused[] = {Refused::Folder,     Refused::Fifo,
                                       Refused::Unreadable, Refused::LinkLoop,
                                       Refused::TooLarge,   Refused::LinkToNothing};
inline constexpr Language kRefusalLanguages[] = {Language::English, Language::French,
                                                 Language::Italian};

// Makes `what` at `file`, whose folder exists and holds nothing of that name.
// False when it cannot be met: root reads a file of no permissions.
inline bool MakeRefused(Refused what, const std::filesystem::path& file) {
    switch (what) {
        case Refused::Folder:
            return std::filesystem::create_directory(file);
        case Refused::Fifo:
            return ::mkfifo(file.c_str(), 0600) == 0;
        case Refused::Unreadable:
            std::ofstream(file, std::ios::binary) << "[Event \"club night\"]\r\n\r\n";
            return ::chmod(file.c_str(), 0) == 0 && ::geteuid() != 0;
        case Refused::LinkLoop:
            std::filesystem::create_symlink(file, file);
            return true;
        case Refused::TooLarge:
            // A tag line, then nothing up to one byte more than the list takes:
            // a sparse file, no disk spent.
            std::ofstream(file, std::ios::binary) << "[Event \"club night\"]\r\n\r\n";
            std::filesystem::resize_file(file, PbnLineStore::kMaxFileBytes + 1);
            return true;
        case Refused::LinkToNothing:
            // The file's folder moved away under the link.
            std::filesystem::create_symlink(file.parent_path() / "moved away" / file.filename(),
                                            file);
            return true;
    }
    return false;
}

// What the player reads after the file's name.
inline const char* RefusedWords(Refused what, Language lang) {
    const bool fr = lang == Language::French, it = lang == Language::Italian;
    switch (what) {
        case Refused::Folder:
            return it   ? " è una cartella, non un file"
                   : fr ? " est un dossier, pas un fichier"
                        : " is a folder, not a file";
        case Refused::Fifo:
            return it   ? " non è un file regolare"
                   : fr ? " n'est pas un fichier ordinaire"
                        : " is not a regular file";
        case Refused::Unreadable:
            return it   ? " non può essere letto (permesso negato)"
                   : fr ? " ne peut pas être lu (permission refusée)"
                        : " cannot be read (permission denied)";
        case Refused::LinkLoop:
            return it   ? " non può essere letto (errore 40)"
                   : fr ? " ne peut pas être lu (erreur 40)"
                        : " cannot be read (error 40)";
        case Refused::TooLarge:
            return it   ? " è troppo grande: più di 2047 MB"
                   : fr ? " est trop grand : plus de 2047 Mo"
                        : " is too large: more than 2047 MB";
        case Refused::LinkToNothing:
            return it   ? " è un collegamento che non porta a nessun file"
                   : fr ? " est un lien qui ne mène nulle part"
                        : " is a link that leads nowhere";
    }
    return "";
}

}  // namespace quorv::test
