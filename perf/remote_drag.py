#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Drags over a slow display: what a remote X display costs the game's drag and drop.

    remote_drag.py [--drags N] [--delays MS,MS,...] PROBE GAME [GAME ...]

Each GAME (say, builds of two versions) runs in an X session of its own (tests/harness: Xvfb,
Openbox, a private bus) and reaches its X server either directly or through a proxy that holds
every byte DELAY ms in each direction, so that a request answered by the server waits 2 x DELAY
for its reply, as over a network with that round trip (ssh -X, say). Everything else (Openbox,
the harness, the probe) talks to the server directly. Through the proxy the game runs with
QT_XCB_NO_MITSHM=1, as a program on another machine must: its drawing goes to the server in
PutImage requests instead of shared memory. The proxy listens on an abstract Unix socket named
like a display's, so the game connects to it as to any local display; it also reads the X
protocol going through it and counts, during each drag, the requests the game sends (by
opcode) and the replies it gets back: each reply is a round trip the game asked for.

For each case (direct, then each delay; 0, 10 and 25 ms unless given) the games run side by side,
drag by drag: Esc empties the board (and is given time to), then tile 5 is dragged onto slot 1
(a press, four moves 30 ms apart, a release; the latency bench's drag) and latency_probe times
the release to the slot painted. One uncounted drag each first, then N counted (20 unless
given). The game's layout is read once over AT-SPI (perf/latency.py).

Prints, per case and game: the release -> slot painted median (min-max), and through the proxy
the replies and requests per drag, with the opcodes of the requests that got replies most.
Exits 1 when something could not be measured.
"""

import argparse
import asyncio
import collections
import os
import socket
import statistics
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import latency  # noqa: E402
from kadrelo_harness import Failure, XSession, run, say  # noqa: E402

CORE_OPCODES = {1: "CreateWindow", 2: "ChangeWindowAttributes", 3: "GetWindowAttributes",
                8: "MapWindow", 12: "ConfigureWindow", 14: "GetGeometry", 15: "QueryTree",
                16: "InternAtom", 18: "ChangeProperty", 20: "GetProperty", 38: "QueryPointer",
                40: "TranslateCoordinates", 42: "SetInputFocus", 43: "GetInputFocus",
                53: "CreatePixmap", 55: "CreateGC", 56: "ChangeGC", 59: "SetClipRectangles",
                60: "FreeGC", 62: "CopyArea", 70: "PolyFillRectangle", 72: "PutImage",
                78: "CreateColormap", 93: "CreateCursor", 94: "CreateGlyphCursor",
                95: "FreeCursor", 98: "QueryExtension"}


class XStream:
    """Counts the messages of one direction of an X connection as its bytes go by."""

    def __init__(self, from_client):
        self.from_client = from_client
        self.buffer = b""
        self.started = False  # past the connection setup
        self.fmt = "<"
        self.sequence = 0  # requests sent so far (the client's side)
        self.requests = collections.Counter()  # opcode -> count
        self.pending = {}  # the client's side: sequence -> opcode, for naming replies
        self.replies = collections.Counter()  # the server's side: opcode answered -> count
        self.peer = None  # the other direction of the same connection

    def feed(self, data):
        self.buffer += data
        while True:
            size = self._size()
            if size is None or len(self.buffer) < size:
                return
            message, self.buffer = self.buffer[:size], self.buffer[size:]
            self._count(message)

    def _size(self):
        b = self.buffer
        if self.from_client:
            if not self.started:
                if len(b) < 12:
                    return None
                self.fmt = "<" if b[0:1] == b"l" else ">"
                name, data = struct.unpack(self.fmt + "HH", b[6:10])
                return 12 + (name + 3) // 4 * 4 + (data + 3) // 4 * 4
            if len(b) < 4:
                return None
            length = struct.unpack(self.fmt + "H", b[2:4])[0]
            if length == 0:  # BIG-REQUESTS: the length follows
                if len(b) < 8:
                    return None
                return 4 * struct.unpack(self.fmt + "I", b[4:8])[0]
            return 4 * length
        if not self.started:
            if len(b) < 8:
                return None
            return 8 + 4 * struct.unpack(self.peer.fmt + "H", b[6:8])[0]
        if len(b) < 32:
            return None
        if b[0] == 1 or b[0] & 0x7F == 35:  # a reply, a generic event: longer than 32 bytes
            return 32 + 4 * struct.unpack(self.peer.fmt + "I", b[4:8])[0]
        return 32

    def _count(self, message):
        if not self.started:
            self.started = True
            return
        if self.from_client:
            self.sequence = (self.sequence + 1) & 0xFFFF
            self.requests[message[0]] += 1
            self.pending[self.sequence] = message[0]
            if len(self.pending) > 70000:
                self.pending.clear()
        elif message[0] == 1:
            sequence = struct.unpack(self.peer.fmt + "H", message[2:4])[0]
            self.replies[self.peer.pending.get(sequence, -1)] += 1


class DelayingProxy:
    """A display of its own (an abstract Unix socket named like a display's) that forwards to
    the session's X server, holding every byte `delay` seconds each way."""

    def __init__(self, target_display, delay):
        self.target = "\0/tmp/.X11-unix/X" + target_display.lstrip(":").split(".")[0]
        self.delay = delay
        self.streams = []
        self.server = None
        self.lock = threading.Lock()
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        for number in range(200, 400):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            try:
                self.sock.bind(f"\0/tmp/.X11-unix/X{number}")
            except OSError:
                continue
            self.display = f":{number}"
            break
        else:
            raise Failure("no free display number for the proxy")
        self.sock.listen(8)
        self.loop = asyncio.new_event_loop()
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def _serve(self):
        asyncio.set_event_loop(self.loop)
        self.server = self.loop.run_until_complete(
            asyncio.start_unix_server(self._connection, sock=self.sock))
        self.loop.run_forever()

    async def _connection(self, client_reader, client_writer):
        server_reader, server_writer = await asyncio.open_unix_connection(self.target)
        up, down = XStream(True), XStream(False)
        up.peer, down.peer = down, up
        with self.lock:
            self.streams.append((up, down))
        await asyncio.gather(self._pump(client_reader, server_writer, up),
                             self._pump(server_reader, client_writer, down))

    async def _pump(self, reader, writer, stream):
        queue = asyncio.Queue()

        async def send():
            while True:
                due, data = await queue.get()
                wait = due - self.loop.time()
                if wait > 0:
                    await asyncio.sleep(wait)
                if not data:
                    writer.close()
                    return
                writer.write(data)
                await writer.drain()

        sender = asyncio.ensure_future(send())
        while True:
            try:
                data = await reader.read(65536)
            except ConnectionError:
                data = b""
            if data:
                with self.lock:
                    stream.feed(data)
            queue.put_nowait((self.loop.time() + self.delay, data))
            if not data:
                break
        await sender

    def counts(self):
        """(requests by opcode, replies by the opcode they answer) over every connection."""
        requests, replies = collections.Counter(), collections.Counter()
        with self.lock:
            for up, down in self.streams:
                requests.update(up.requests)
                replies.update(down.replies)
        return requests, replies

    def close(self):
        """Ends every connection and the proxy's thread."""
        async def shutdown():
            self.server.close()
            tasks = [task for task in asyncio.all_tasks() if task is not asyncio.current_task()]
            for task in tasks:
                task.cancel()
            await asyncio.gather(*tasks, return_exceptions=True)

        try:
            asyncio.run_coroutine_threadsafe(shutdown(), self.loop).result(5)
        finally:
            self.loop.call_soon_threadsafe(self.loop.stop)
            self.thread.join(5)
            if not self.thread.is_alive():
                self.loop.close()
            self.sock.close()


def name(opcode):
    return CORE_OPCODES.get(opcode, f"opcode {opcode}")


def measure_case(options, layout, delay, figures):
    """Drags of every game, side by side, directly (delay None) or through a proxy."""
    with contextlib_sessions(len(options.games)) as sessions:
        proxies, games = [], []
        try:
            for session, binary in zip(sessions, options.games):
                env = {}
                if delay is not None:
                    proxy = DelayingProxy(session.display, delay / 1000)
                    proxies.append(proxy)
                    # A remote program cannot share memory with the server; and the proxy does
                    # not pass the file descriptors Qt would send for it.
                    env.update(DISPLAY=proxy.display, QT_XCB_NO_MITSHM="1")
                games.append(latency.Game(session, options.probe, binary, layout, env=env))
            for drag in range(options.drags + 1):
                order = range(len(games)) if drag % 2 == 0 else reversed(range(len(games)))
                for index in order:
                    # The board emptied first, and given time to be, so that only the drag is
                    # counted.
                    games[index].probe.keys("Escape")
                    time.sleep(0.1 + 4 * (delay or 0) / 1000)
                    before = proxies[index].counts() if proxies else None
                    ms = games[index].drag_rep(clear=False)
                    if drag == 0:
                        continue
                    entry = figures[index]
                    entry["ms"].append(ms)
                    if proxies:
                        requests, replies = proxies[index].counts()
                        requests.subtract(before[0])
                        replies.subtract(before[1])
                        entry["requests"].update(requests)
                        entry["replies"].update(replies)
        finally:
            for game in games:
                game.close()
            for proxy in proxies:
                proxy.close()


class contextlib_sessions:
    """n XSessions with a window manager, opened and closed together."""

    def __init__(self, n):
        self.n = n
        self.sessions = []

    def __enter__(self):
        try:
            for _ in range(self.n):
                session = XSession(screen=latency.SCREEN, window_manager=True)
                session.__enter__()
                self.sessions.append(session)
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self.sessions

    def __exit__(self, kind, error, trace):
        for session in reversed(self.sessions):
            session.__exit__(kind, error, trace)
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("probe")
    parser.add_argument("games", nargs="+")
    parser.add_argument("--drags", type=int, default=20)
    parser.add_argument("--delays", default="0,10,25")
    options = parser.parse_args()
    options.probe = os.path.abspath(options.probe)
    options.games = [os.path.abspath(game) for game in options.games]
    delays = [float(d) for d in options.delays.split(",")]
    layout = latency.game_layout(options.games[0])
    say(f"the game's controls in its window: {layout}")
    print(f"{options.drags} counted drags of tile 5 onto slot 1 per game and case (a press, "
          f"{latency.MOVES} moves {latency.PAUSE * 1000:.0f} ms apart, a release), "
          f"games side by side")
    for delay in [None] + delays:
        case = "direct" if delay is None else f"proxy, {delay:g} ms each way"
        figures = [{"ms": [], "requests": collections.Counter(),
                    "replies": collections.Counter()} for _ in options.games]
        measure_case(options, layout, delay, figures)
        for game, entry in zip(options.games, figures):
            ms = entry["ms"]
            line = (f"{case:<26} {game}: release -> slot painted {statistics.median(ms):.2f} ms "
                    f"({min(ms):.2f}-{max(ms):.2f})")
            if delay is not None:
                drags = len(ms)
                replies = sum(entry["replies"].values())
                requests = sum(entry["requests"].values())
                answered = ", ".join(f"{name(op)} {count / drags:g}"
                                     for op, count in entry["replies"].most_common(4) if count)
                line += (f"; per drag {requests / drags:.1f} requests, {replies / drags:.1f} "
                         f"replies ({answered or 'none'})")
            print(line, flush=True)


if __name__ == "__main__":
    sys.exit(run(main, deadline=1800))
