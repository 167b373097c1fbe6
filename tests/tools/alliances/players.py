"""Players as scripted clients of one game server: each signs in over HTTP as the game does and talks on the push
channel as a web socket with STOMP frames. Standard library only."""
import base64
import hashlib
import hmac
import json
import os
import select
import socket
import struct
import subprocess
import time
import urllib.parse
import urllib.request

VERSION = "0-1-0"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_server(program, port, database, environment):
    """Starts a kelvo-server on a loopback port and waits until it takes connections."""
    server = subprocess.Popen([str(program), str(port), str(database)], env=environment,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(400):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            break
        except OSError:
            time.sleep(0.05)
    return server


def identity_token(key, account):
    """The phone's account service's ID token for an account, signed with the key the server checks."""
    signature = hmac.new(key.encode(), account.encode(), hashlib.sha256).digest()
    return account + "." + base64.b64encode(signature).decode()


class PushChannel:
    """A web socket to the server's chat endpoint, speaking STOMP 1.2 text frames."""

    def __init__(self, port, player_id, token):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=10)
        credentials = base64.b64encode(f"{player_id}:{token}".encode()).decode()
        key = base64.b64encode(os.urandom(16)).decode()
        request = (f"GET /{VERSION}/chat/websocket HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\n"
                   f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n"
                   f"Authorization: Basic {credentials}\r\n\r\n")
        self.sock.sendall(request.encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(1)
            if not chunk:
                raise ConnectionError("the server closed the handshake")
            head += chunk
        self.status = int(head.split(b" ")[1])
        self.buffer = b""

    def send_text(self, text):
        payload = text.encode()
        mask = os.urandom(4)
        header = bytes([0x81])
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        else:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def frame(self, command, headers=None, body=""):
        lines = [command] + [f"{name}:{value}" for name, value in (headers or {}).items()]
        self.send_text("\n".join(lines) + "\n\n" + body + "\0")

    def _read(self, count, deadline):
        while len(self.buffer) < count:
            ready, _, _ = select.select([self.sock], [], [], deadline)
            if not ready:
                return None
            chunk = self.sock.recv(65536)
            if not chunk:
                raise ConnectionError("the server closed the socket")
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def receive(self, timeout=2.0):
        """The next STOMP frame as (command, headers, body); None when none came in time."""
        head = self._read(2, timeout)
        if head is None:
            return None
        length = head[1] & 0x7F
        if length == 126:
            length = struct.unpack(">H", self._read(2, timeout))[0]
        elif length == 127:
            length = struct.unpack(">Q", self._read(8, timeout))[0]
        payload = self._read(length, timeout).decode()
        if head[0] & 0x0F != 1:
            return ("", {}, "")
        text, _, body = payload.partition("\n\n")
        lines = text.split("\n")
        headers = dict(line.split(":", 1) for line in lines[1:] if ":" in line)
        return (lines[0], headers, body.rstrip("\0"))

    def close(self):
        self.sock.close()


class Player:
    """One player of the server: its requests and its push channel."""

    def __init__(self, port, key, account):
        self.port = port
        signed_in = self.post("registerorlogin", password="tenmokul", firebaseToken=identity_token(key, account))
        assert signed_in["id"] == 1, signed_in
        self.token = signed_in["token"]
        data = self.post("getplayerdata")
        self.player_id = data["playerData"]["playerId"]
        self.channel = None

    def post(self, endpoint, **fields):
        if hasattr(self, "token"):
            fields.setdefault("token", self.token)
        body = urllib.parse.urlencode(fields).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/{VERSION}/{endpoint}", data=body)
        with urllib.request.urlopen(request, timeout=10) as reply:
            return json.loads(reply.read())

    def grant(self, section, path, amount):
        """An operator's grant through the server's control requests."""
        body = urllib.parse.urlencode({"section": section, "path": path, "amount": amount,
                                       "player": self.player_id}).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/control/give", data=body)
        with urllib.request.urlopen(request, timeout=10) as reply:
            return json.loads(reply.read())

    def connect(self):
        self.channel = PushChannel(self.port, self.player_id, self.token)
        assert self.channel.status == 101, self.channel.status
        self.channel.frame("CONNECT", {"accept-version": "1.2", "host": ""})
        assert self.channel.receive()[0] == "CONNECTED"
        self.channel.frame("SUBSCRIBE", {"id": "sub-0", "destination": f"/topic/{self.player_id}"})

    def join(self, channel, last="0"):
        self.channel.frame("SUBSCRIBE", {"id": f"sub-user-{channel}", "destination": f"/user/topic/{channel}"})
        self.channel.frame("SUBSCRIBE", {"id": f"sub-{channel}", "destination": f"/topic/{channel}",
                                         "lastMessageId": last})

    def say(self, channel, text, **keys):
        data = {"text": text, "i": "Gray"}
        data.update(keys)
        self.channel.frame("SEND", {"destination": f"/msg/{channel}"}, json.dumps({"a": "", "d": data, "ts": 0}))

    def frames(self, until=None, timeout=2.0):
        """Frames until one satisfies `until` (included), or until none comes for `timeout` seconds."""
        seen = []
        while True:
            frame = self.channel.receive(timeout)
            if frame is None:
                return seen
            seen.append(frame)
            if until and until(frame):
                return seen
