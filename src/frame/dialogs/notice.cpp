/*
 * Renders a system text into 80% of the dialog's width, so the dialog's sprite must be set first:
 * 500 wide leaves 400.
 */
#include "frame/dialogs/notice.h"

#include "frame/actor.h"
#include "text/rendering.h"

OwnedSprite render_notice(const Actor& dialog, SystemText which) {
    constexpr int size = 25;
    constexpr double share_of_width = 0.8;
    constexpr double max_height = 40;
    Game& game = dialog.game();
    return render_to_fit(game, txt(game, which), size, notice_style, dialog.size().x * share_of_width,
                         max_height)
        .sprite;
}
