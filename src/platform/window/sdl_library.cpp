/*
 * Opens SDL 2 at run time and collects its functions in a table of pointers. The result is either
 * null or a table with every pointer looked up here set, so a caller tests it once and not before
 * each call.
 */
#include "platform/window/sdl_library.h"

#include <dlfcn.h>

namespace moxten {

std::unique_ptr<const SdlLibrary> SdlLibrary::load() {
    // Never unloaded: the libraries that it brings may have left handlers that run at exit.
    void* const handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;

    auto sdl = std::make_unique<SdlLibrary>();
    bool complete = true;
    // The cast takes its type from the member, which the header derives from SDL's own
    // declaration. Only the name is a plain string that the compiler cannot compare with the
    // member.
    const auto find = [&]<typename Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        complete = complete && function != nullptr;
    };
    // A function added to the struct needs its line here too: without one its pointer stays null
    // and `complete` does not notice.
    find(sdl->SetHint, "SDL_SetHint");
    find(sdl->Init, "SDL_Init");
    find(sdl->Quit, "SDL_Quit");
    find(sdl->GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver");
    find(sdl->GetDisplayBounds, "SDL_GetDisplayBounds");
    find(sdl->GetDisplayUsableBounds, "SDL_GetDisplayUsableBounds");
    find(sdl->CreateWindow, "SDL_CreateWindow");
    find(sdl->DestroyWindow, "SDL_DestroyWindow");
    find(sdl->GetWindowFlags, "SDL_GetWindowFlags");
    find(sdl->GetWindowSize, "SDL_GetWindowSize");
    find(sdl->WarpMouseInWindow, "SDL_WarpMouseInWindow");
    find(sdl->ShowCursor, "SDL_ShowCursor");
    find(sdl->StartTextInput, "SDL_StartTextInput");
    find(sdl->CreateRenderer, "SDL_CreateRenderer");
    find(sdl->DestroyRenderer, "SDL_DestroyRenderer");
    find(sdl->GetRendererOutputSize, "SDL_GetRendererOutputSize");
    find(sdl->RenderClear, "SDL_RenderClear");
    find(sdl->RenderCopy, "SDL_RenderCopy");
    find(sdl->RenderPresent, "SDL_RenderPresent");
    find(sdl->CreateTexture, "SDL_CreateTexture");
    find(sdl->DestroyTexture, "SDL_DestroyTexture");
    find(sdl->SetTextureScaleMode, "SDL_SetTextureScaleMode");
    find(sdl->LockTexture, "SDL_LockTexture");
    find(sdl->UnlockTexture, "SDL_UnlockTexture");
    find(sdl->PollEvent, "SDL_PollEvent");
    find(sdl->WaitEventTimeout, "SDL_WaitEventTimeout");
    // One missing function discards the whole table, though the library itself stays loaded.
    if (!complete) return nullptr;
    return sdl;
}

}  // namespace moxten
