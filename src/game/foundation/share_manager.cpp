/*
 * Builds a share request from the content and, once the share sheet reports success, announces it
 * on the global bus.
 */
#include "game/foundation/share_manager.h"

#include "device/share.h"
#include "engine/render/texture.h"
#include "game/foundation/events/event_bus.h"

namespace lanternook {

void ShareManager::Share(const SharedContent& content) {
    ShareRequest request{.subject = content.subject, .text = content.context, .url = content.url};
    if (content.texture) {
        request.picture = content.texture.texture->Decode().ToPng();
        request.pictureFileName = content.textureFileName;
    }
    // The callback holds its own copy of the content, so the event can also carry `catID`, which
    // the request leaves out.
    Device::Share().Open(request, Unbound([content](const ShareResult& result) {
                             if (result.isShared)
                                 GlobalBus().Fire<NativeShareEvent>({content, result.target});
                         }));
}

} // namespace lanternook
