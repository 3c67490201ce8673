// The names on which the SDK agrees with the Java side, the store, the scene and the content.
#pragma once

namespace sdk {

struct ZoltConstant {
    static constexpr char JniClassName[] = "aa.b.c.a";
    static constexpr char ST_KEY_UID[] = "st_key_uid";    ///< The analytics user id, an integer.
    static constexpr char ST_KEY_UUID[] = "st_key_uuid";  ///< The analytics device id, a text.

    /// The name of the facade's object, to which the Java side addresses its messages.
    static constexpr char FacadeObject[] = "ZoltUtils";
    static constexpr char CanvasObject[] = "Canvas";
    static constexpr char ConfigResource[] = "ZoltConfig/configs";

    /// The member of the login body that holds the host's login code, and what the logs show in its place.
    static constexpr char LoginCodeMember[] = "wx_code";
    static constexpr char MaskedSecret[] = "***";
};

}  // namespace sdk
