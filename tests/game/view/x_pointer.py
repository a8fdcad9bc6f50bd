"""Real X input through the XTEST extension, one command a line on standard
input: "down X Y", "move X Y", "up X Y" (screen pixels) for the pointer,
"keydown NAME" and "keyup NAME" (an X key name: space, Down) for a key held
and let go. Each line is answered with "ok" once it has been sent to the
server."""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
for line in sys.stdin:
    words = line.split()
    if len(words) == 2 and words[0] in ("keydown", "keyup"):
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(words[1].encode()))
        if not code:
            print("no key " + words[1], flush=True)
            continue
        xtst.XTestFakeKeyEvent(display, code, 1 if words[0] == "keydown" else 0, 0)
        x11.XFlush(display)
        print("ok", flush=True)
        continue
    if len(words) != 3:
        print("not a command: " + line.strip(), flush=True)
        continue
    what, x, y = words[0], int(float(words[1])), int(float(words[2]))
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    if what == "down":
        xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    elif what == "up":
        xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XFlush(display)
    print("ok", flush=True)
