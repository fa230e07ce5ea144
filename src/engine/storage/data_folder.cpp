/*
 * Asks SDL for the user's folder and turns a null answer into an exception.
 */
#include "engine/storage/data_folder.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include "engine/core/log.h"

namespace engine {

std::filesystem::path userDataFolder(const char* programName) {
    // SDL allocates the string, so SDL must free it.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", programName), SDL_free);
    if (!folder) throwError("There is no folder to save in: {}", SDL_GetError());
    return folder.get();
}

}  // namespace engine
