// X11 window-manager queries and hints through the Qt application's own X connection.
#include "platform/qt/qt_x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pomuru::platform::x11 {

// Reads window and panel state from the X server, and writes window-manager hints to it, over the
// connection Qt already holds. The functions that talk to the server start from `connection()` and
// give up where it is null; those that take a `QWindow` also give up while it has no platform
// handle. Replies are owned by `ReplyPtr` and turned into vectors or Qt types. Window positions
// and frame margins leave here in logical pixels, while `reservations` stays in device pixels.
// Writers end with a flush, because xcb only queues a request until then.
xcb_connection_t* connection() {
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

namespace {

// xcb hands over each reply as malloc'ed memory that the caller must free, hence `free` as the
// deleter.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes a null reply as well: the pointer is then empty and frees nothing, so callers test it to
// learn that a request failed.
template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// Waits for one round trip per call. The 0 lets the server create a name it does not know yet, so
// NONE comes back only when the request itself fails.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// `winId()` creates the native window if there is none yet, so callers check `handle()` first to
// keep a mere query from doing that.
xcb_window_t nativeId(const QWindow& window) {
    return static_cast<xcb_window_t>(window.winId());
}

// Bits of the Motif window-manager hints that managers still read.
constexpr uint32_t kHintFunctions = 1u << 0;
constexpr uint32_t kHintDecorations = 1u << 1;
// Function and decoration bits start at 1: in both fields bit 0 means "all", which turns the other
// bits into exceptions.
constexpr uint32_t kFunctionResize = 1u << 1;
constexpr uint32_t kFunctionMove = 1u << 2;
constexpr uint32_t kFunctionMinimize = 1u << 3;
constexpr uint32_t kFunctionClose = 1u << 5;
constexpr uint32_t kDecorBorder = 1u << 1;
constexpr uint32_t kDecorResizeHandle = 1u << 2;
constexpr uint32_t kDecorTitle = 1u << 3;
constexpr uint32_t kDecorMenu = 1u << 4;
constexpr uint32_t kDecorMinimize = 1u << 5;

// The X server counts device pixels and Qt logical ones. Each monitor keeps its corner in both, and
// inside it lengths shrink by its scale (the mapping Qt itself uses).
QPoint logicalPoint(QPoint device, const QScreen* fallback) {
    const QScreen* on = fallback;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        // The corner is the same in both systems and only the size grows. On a monitor at (1920,
        // 0) with scale 2, device point (2120, 100) is (200, 100) from the corner, which halves to
        // (100, 50) and gives logical (2020, 50).
        const QRect inDevice(logical.topLeft(), logical.size() * screen->devicePixelRatio());
        if (inDevice.contains(device)) {
            on = screen;
            break;
        }
    }
    // Reached when no monitor contains the point and the caller had no screen to offer; with no
    // scale to apply, the point goes back unchanged.
    if (on == nullptr) {
        return device;
    }
    const QPoint corner = on->geometry().topLeft();
    return corner + (QPointF(device - corner) / on->devicePixelRatio()).toPoint();
}

// Reads exactly four values, so the caller checks the length first. QMargins takes left, top,
// right, bottom, hence the swapped middle indices: {4, 4, 30, 4} at ratio 2 becomes left 2, top
// 15, right 2, bottom 2.
QMargins logicalMargins(const uint32_t* device, qreal ratio) {
    const auto scaled = [ratio](uint32_t pixels) {
        return static_cast<int>(std::lround(pixels / ratio));
    };
    // Stored as left, right, top, bottom.
    return QMargins(scaled(device[0]), scaled(device[2]), scaled(device[1]), scaled(device[3]));
}

// Any type: the window lists are WINDOW, the rest CARDINAL, all 32-bit values.
xcb_get_property_cookie_t askCardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                       uint32_t count) {
    // Only queues the request; `cardinals` collects the answer later, so many can be asked before
    // the first wait. `count` is in 32-bit units, and a longer property is cut off there.
    return xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, count);
}

// The 32-bit values of a property read with askCardinals; empty where there is none.
std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    const auto reply = owned(xcb_get_property_reply(c, cookie, nullptr));
    // A property that does not exist answers with format 0, so this check covers it along with
    // values of another width.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 48 bytes make 12 values. The copy is needed because the values lie
    // inside the reply, which is freed on return.
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(reply.get()) / 4);
}

// Caps the value at 2^30 so that a huge one cannot turn negative as an int: 0xFFFFFFFF becomes
// 1073741824.
int asInt(uint32_t value) {
    return static_cast<int>(std::min<uint32_t>(value, 1u << 30));
}

// Needs at least four values, which `reservations` checks before calling.
Strut strutFrom(const std::vector<uint32_t>& v) {
    Strut s;
    s.left = asInt(v[0]);
    s.right = asInt(v[1]);
    s.top = asInt(v[2]);
    s.bottom = asInt(v[3]);
    // The twelve-value form adds a start and an end along each edge. The four-value form has none,
    // and `limitToThePanels` fills them in from the panel's own place.
    if (v.size() >= 12) {
        s.leftStartY = asInt(v[4]);
        s.leftEndY = asInt(v[5]);
        s.rightStartY = asInt(v[6]);
        s.rightEndY = asInt(v[7]);
        s.topStartX = asInt(v[8]);
        s.topEndX = asInt(v[9]);
        s.bottomStartX = asInt(v[10]);
        s.bottomEndX = asInt(v[11]);
    }
    return s;
}

}  // namespace

bool onX11() {
    return connection() != nullptr;
}

void waitForServer() {
    if (xcb_connection_t* c = connection()) {
        // The server handles a connection's requests in order, so the answer to this small one
        // proves the earlier ones are done. The answer itself is of no interest and is freed at
        // once.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
}

std::optional<QMargins> frameExtents(const QWindow& window) {
    xcb_connection_t* c = connection();
    if (c == nullptr || window.handle() == nullptr) {
        return std::nullopt;
    }
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const auto reply = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, nativeId(window), extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // All four widths must be there, 16 bytes. A manager that has not set the property, or a value
    // of another type, fails here and gives "unknown" rather than zero margins.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return logicalMargins(v, window.devicePixelRatio());
}

std::optional<QPoint> mappedFramePosition(const QWindow& window) {
    xcb_connection_t* c = connection();
    if (c == nullptr || window.handle() == nullptr) {
        return std::nullopt;
    }
    const xcb_window_t id = nativeId(window);
    const auto attributes =
        owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    // Viewable means that the window and all its ancestors are mapped, so a window whose frame is
    // still hidden also counts as not placed.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Translating the client's own (0, 0) to the root gives its place on the screen however many
    // frames the manager has wrapped around it.
    const auto at = owned(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, id, screen->root, 0, 0), nullptr));
    if (!at) {
        return std::nullopt;
    }
    // With no announced frame the margins are zero and the result is the client area's own corner.
    const QMargins frame = frameExtents(window).value_or(QMargins());
    const QPoint client = logicalPoint(QPoint(at->dst_x, at->dst_y), window.screen());
    // Both parts are logical by now. At scale 2 on a monitor at (0, 0), a client at device (200,
    // 160) with a frame 4 wide at the left and 60 at the top gives (100, 80) - (2, 30) = (98, 50).
    return client - QPoint(frame.left(), frame.top());
}

namespace {

// icewm's taskbar lies three levels below the root: a frame, the taskbar's own frame, the taskbar.
constexpr int kPanelFrameDepth = 3;

// The windows below `top` down to `depth` levels, a level at a time: each level's requests go out
// together, so the walk waits on the server once per level.
std::vector<xcb_window_t> windowsBelow(xcb_connection_t* c, xcb_window_t top, int depth) {
    std::vector<xcb_window_t> found;
    // `top` only seeds the walk and is not part of the result.
    std::vector<xcb_window_t> level{top};
    for (int d = 0; d < depth && !level.empty(); ++d) {
        std::vector<xcb_query_tree_cookie_t> asked;
        asked.reserve(level.size());
        for (const xcb_window_t w : level) {
            asked.push_back(xcb_query_tree(c, w));
        }
        std::vector<xcb_window_t> next;
        for (const xcb_query_tree_cookie_t cookie : asked) {
            // A window may be destroyed between being listed and being asked; its reply is then
            // null and it is passed over.
            if (const auto tree = owned(xcb_query_tree_reply(c, cookie, nullptr))) {
                const xcb_window_t* children = xcb_query_tree_children(tree.get());
                next.insert(next.end(), children,
                            children + xcb_query_tree_children_length(tree.get()));
            }
        }
        // Must come before the move below, which empties `next`.
        found.insert(found.end(), next.begin(), next.end());
        level = std::move(next);
    }
    return found;
}

// A strut that gives no extent along its edge reserves that edge only where its panel stands:
// on two monitors, a taskbar on one of them (icewm's) leaves the other monitor's edge free.
void limitToThePanels(xcb_connection_t* c, xcb_window_t root,
                      const std::vector<xcb_window_t>& panels, std::vector<Strut>& struts) {
    struct Asked {
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t at;
    };
    std::vector<Asked> asked;
    asked.reserve(panels.size());
    for (const xcb_window_t w : panels) {
        asked.push_back({xcb_get_geometry(c, w), xcb_translate_coordinates(c, w, root, 0, 0)});
    }
    for (size_t i = 0; i < asked.size(); ++i) {
        const auto geometry = owned(xcb_get_geometry_reply(c, asked[i].geometry, nullptr));
        const auto at = owned(xcb_translate_coordinates_reply(c, asked[i].at, nullptr));
        if (!geometry || !at || geometry->width == 0 || geometry->height == 0) {
            continue;  // where the panel cannot be read, its strut keeps the whole edge
        }
        // `struts[i]` belongs to `panels[i]`, so both lists must have the same length and order.
        Strut& s = struts[i];
        const int firstX = at->dst_x;
        // Ends are inclusive: a panel at x 1920 that is 1920 wide runs from 1920 to 3839.
        const int lastX = at->dst_x + geometry->width - 1;
        const int firstY = at->dst_y;
        const int lastY = at->dst_y + geometry->height - 1;
        // The panel's rectangle sets the extents for all four edges, so there is no need to work
        // out which edge it reserves.
        s.leftStartY = s.rightStartY = firstY;
        s.leftEndY = s.rightEndY = lastY;
        s.topStartX = s.bottomStartX = firstX;
        s.topEndX = s.bottomEndX = lastX;
    }
}

}  // namespace

std::optional<Reservations> reservations() {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    const xcb_atom_t partial = atom(c, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t whole = atom(c, "_NET_WM_STRUT");
    // Panels are managed windows, and some managers put a panel in a frame of their own, or
    // (icewm's taskbar) in a frame within a frame, and leave it off their list of windows: the
    // manager's list and the screen's windows down to the depth of such frames hold them all.
    const auto listCookie = askCardinals(c, root, atom(c, "_NET_CLIENT_LIST"), 4096);
    const auto desktopCookie = askCardinals(c, root, atom(c, "_NET_CURRENT_DESKTOP"), 1);
    std::vector<xcb_window_t> windows;
    for (const uint32_t w : cardinals(c, listCookie)) {
        windows.push_back(w);
    }
    const std::vector<xcb_window_t> framed = windowsBelow(c, root, kPanelFrameDepth);
    windows.insert(windows.end(), framed.begin(), framed.end());
    // A window can be in both the manager's list and the tree; without this its strut would be
    // counted twice.
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());

    const std::vector<uint32_t> desktop = cardinals(c, desktopCookie);
    // The property's name holds the desktop number, so that reply has to arrive before this
    // request can be made. Desktop 2 reads `_GTK_WORKAREAS_D2`; a manager that names no current
    // desktop is read as being on 0.
    const std::string areasName =
        "_GTK_WORKAREAS_D" + std::to_string(desktop.empty() ? 0 : desktop[0]);
    // Room for 64 rectangles of four values each.
    const auto areasCookie = askCardinals(c, root, atom(c, areasName.c_str()), 4 * 64);

    // Every request first, then every reply: one wait on the server for them all.
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t partial;
        xcb_get_property_cookie_t whole;
    };
    std::vector<Asked> asked;
    asked.reserve(windows.size());
    for (const xcb_window_t w : windows) {
        asked.push_back({xcb_get_window_attributes(c, w), askCardinals(c, w, partial, 12),
                         askCardinals(c, w, whole, 4)});
    }
    Reservations found;
    found.screenWidth = screen->width_in_pixels;
    found.screenHeight = screen->height_in_pixels;
    std::vector<xcb_window_t> edgeLong;  // panels that give no extent of their own
    std::vector<Strut> edgeLongStruts;
    for (size_t i = 0; i < asked.size(); ++i) {
        const Asked& a = asked[i];
        // All three replies are collected before the window may be skipped, since xcb would keep
        // an unclaimed one in memory.
        const auto attributes = owned(xcb_get_window_attributes_reply(c, a.attributes, nullptr));
        const std::vector<uint32_t> strut = cardinals(c, a.partial);
        const std::vector<uint32_t> old = cardinals(c, a.whole);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;  // a hidden panel reserves nothing
        }
        // The partial strut wins where a window sets both; the older one counts only when the
        // partial is missing or short.
        if (strut.size() >= 12) {
            found.struts.push_back(strutFrom(strut));
        } else if (old.size() >= 4) {
            // The two lists grow together, which keeps them matched for `limitToThePanels`.
            edgeLongStruts.push_back(strutFrom(old));
            edgeLong.push_back(windows[i]);
        }
    }
    limitToThePanels(c, root, edgeLong, edgeLongStruts);
    found.struts.insert(found.struts.end(), edgeLongStruts.begin(), edgeLongStruts.end());
    const std::vector<uint32_t> areas = cardinals(c, areasCookie);
    // Each rectangle is x, y, width, height; an incomplete one at the end is dropped, so 10 values
    // give two.
    for (size_t i = 0; i + 4 <= areas.size(); i += 4) {
        found.publishedAreas.push_back(PixelRect{asInt(areas[i]), asInt(areas[i + 1]),
                                                 asInt(areas[i + 2]), asInt(areas[i + 3])});
    }
    return found;
}

void askForTitleBar(const QWindow& window, const TitleBar& titleBar) {
    xcb_connection_t* c = connection();
    if (c == nullptr || window.handle() == nullptr) {
        return;
    }
    // Moving, a border and a title are asked for whatever `titleBar` says.
    uint32_t functions = kFunctionMove;
    uint32_t decorations = kDecorBorder | kDecorTitle;
    if (titleBar.resizable) {
        functions |= kFunctionResize;
        decorations |= kDecorResizeHandle;
    }
    if (titleBar.minimizeButton) {
        functions |= kFunctionMinimize;
        decorations |= kDecorMinimize;
    }
    if (titleBar.closeButton) {
        functions |= kFunctionClose;
        // The hints have no decoration bit for a close button, so the window menu's bit goes with
        // the close function.
        decorations |= kDecorMenu;
    }
    // The first word says which fields count; the last two are not named there and stay 0. With
    // only `closeButton` set, functions are 4 | 32 = 36 and decorations 2 | 8 | 16 = 26.
    const uint32_t hints[5] = {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, nativeId(window), motif, motif, 32, 5, hints);
    xcb_flush(c);
}

void leaveOutOfTaskbar(const QWindow& window) {
    xcb_connection_t* c = connection();
    if (c == nullptr || window.handle() == nullptr) {
        return;
    }
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states;
    // The current states are read first because the write below replaces the whole property and
    // would otherwise drop them.
    const auto reply = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, nativeId(window), state, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(v, v + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t skip = atom(c, name);
        // Keeps a second call from listing the same state twice.
        if (std::find(states.begin(), states.end(), skip) == states.end()) {
            states.push_back(skip);
        }
    }
    // Managers read this property when the window is mapped; a shown window has to ask by client
    // message instead, so call this before showing.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, nativeId(window), state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(c);
}

void restackBelow(const QWindow& window, const QWindow& sibling) {
    xcb_connection_t* c = connection();
    if (c == nullptr || window.handle() == nullptr || sibling.handle() == nullptr) {
        return;
    }
    // Asked as a pager asks: openbox takes a restack from no application.
    constexpr uint32_t kAsAPager = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The event names the window to move; the sibling it is placed against travels in the data.
    message.window = nativeId(window);
    message.type = atom(c, "_NET_RESTACK_WINDOW");
    message.data.data32[0] = kAsAPager;
    message.data.data32[1] = nativeId(sibling);
    message.data.data32[2] = XCB_STACK_MODE_BELOW;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Sent to the root with the substructure masks because the manager listens there; an event
    // sent to the window itself would come back to this program.
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

}  // namespace pomuru::platform::x11
