// The text of a dialog.
#pragma once

#include "text/tables.h"

class Actor;
class OwnedSprite;

/// The text in the current language, made small enough for the dialog's own sprite.
OwnedSprite render_notice(const Actor& dialog, SystemText which);
