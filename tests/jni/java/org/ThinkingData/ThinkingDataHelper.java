package org.ThinkingData;

import static org.mossgate.app.MossgateActivity.record;

/** An analytics helper that writes down how the library calls it. */
public final class ThinkingDataHelper {
    static void init() { record("init"); }
    static void track(String name) { record("track", name); }
    static void track(String name, String properties) { record("track", name, properties); }
    static void userSet(String key, String text) { record("userSet text", key, text); }
    static void userSet(String key, int number) { record("userSet number", key, number); }
    static void userSetOnce(String key, String text) { record("userSetOnce", key, text); }
    static void userPropertyAdd(String key, int number) { record("userPropertyAdd", key, number); }
}
