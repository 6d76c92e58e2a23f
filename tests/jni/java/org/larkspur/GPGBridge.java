package org.larkspur;

public final class GPGBridge {
    public static native void gpgDidDownloadFromCloud(boolean success);
    public static native void gpgDidSaveToCloud(boolean success);
}
