// SDL, loaded only when a desktop opens. An unattended run never opens one, and the display and sound
// libraries that SDL brings with it take longer to load than a small drawing takes to read.
#pragma once

#include <SDL.h>

#include <memory>

namespace moxten {

// The functions of SDL that the window uses.
struct SdlLibrary {
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_Init) Init = nullptr;
    decltype(&::SDL_Quit) Quit = nullptr;
    decltype(&::SDL_GetCurrentVideoDriver) GetCurrentVideoDriver = nullptr;
    decltype(&::SDL_GetDisplayBounds) GetDisplayBounds = nullptr;
    decltype(&::SDL_GetDisplayUsableBounds) GetDisplayUsableBounds = nullptr;
    decltype(&::SDL_CreateWindow) CreateWindow = nullptr;
    decltype(&::SDL_DestroyWindow) DestroyWindow = nullptr;
    decltype(&::SDL_GetWindowFlags) GetWindowFlags = nullptr;
    decltype(&::SDL_GetWindowSize) GetWindowSize = nullptr;
    decltype(&::SDL_WarpMouseInWindow) WarpMouseInWindow = nullptr;
    decltype(&::SDL_ShowCursor) ShowCursor = nullptr;
    decltype(&::SDL_StartTextInput) StartTextInput = nullptr;
    decltype(&::SDL_CreateRenderer) CreateRenderer = nullptr;
    decltype(&::SDL_DestroyRenderer) DestroyRenderer = nullptr;
    decltype(&::SDL_GetRendererOutputSize) GetRendererOutputSize = nullptr;
    decltype(&::SDL_RenderClear) RenderClear = nullptr;
    decltype(&::SDL_RenderCopy) RenderCopy = nullptr;
    decltype(&::SDL_RenderPresent) RenderPresent = nullptr;
    decltype(&::SDL_CreateTexture) CreateTexture = nullptr;
    decltype(&::SDL_DestroyTexture) DestroyTexture = nullptr;
    decltype(&::SDL_SetTextureScaleMode) SetTextureScaleMode = nullptr;
    decltype(&::SDL_LockTexture) LockTexture = nullptr;
    decltype(&::SDL_UnlockTexture) UnlockTexture = nullptr;
    decltype(&::SDL_PollEvent) PollEvent = nullptr;
    decltype(&::SDL_WaitEventTimeout) WaitEventTimeout = nullptr;

    // Null when SDL 2 is not installed, or lacks one of these.
    static std::unique_ptr<const SdlLibrary> load();
};

}  // namespace moxten
