/*
 * Passes the game's requests to the window's callbacks where these are set, and records or logs
 * them either way.
 */
#include "platform/device/device.h"

#include "platform/log.h"

bool is_web_or_store_address(std::string_view address) {
    constexpr std::string_view schemes[] = {"https://", "http://", "market://", "itms-apps://"};
    const auto is_scheme = [address](std::string_view scheme) { return address.starts_with(scheme); };
    // Taken as unsigned, UTF-8 bytes above 127 do not count as blank; as signed ones they would be
    // negative.
    const auto is_blank = [](unsigned char letter) { return letter <= ' '; };
    return std::ranges::any_of(schemes, is_scheme) && std::ranges::none_of(address, is_blank);
}

bool Device::open_page(std::string_view address) const {
    if (!is_web_or_store_address(address)) {
        log.debug("refused to open " + std::string(address));
        return false;
    }
    log.write(Log::Kind::page, address);
    if (shell.open_page)
        shell.open_page(std::string(address));
    // True means the address was accepted, even with no shell to open it.
    return true;
}

void Device::show_message(std::string_view text) {
    log.debug(text);
    notice = {std::string(text), notice_time};
}

void Device::resize_window(Vec2 size) {
    display = size;
    if (shell.resize)
        shell.resize(size);
}

void Device::set_power_saving(bool allowed) {
    saves_power = allowed;
    if (shell.allow_power_saving)
        shell.allow_power_saving(allowed);
}
