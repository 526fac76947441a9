#!/usr/bin/env python3
"""Reads a worksheet document file on its own (struct, zlib and a CRC of its
own) and prints what it found as JSON, so the tests can check every field
without trusting the program's reader."""
import json
import struct
import sys
import zlib

SIGNATURE = (8012006, 3132007, 8152008, 4082010)


def crc16_x25(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return ~crc & 0xFFFF


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("short read of %d bytes at %d" % (n, self.pos))
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def unpack(self, fmt):
        return struct.unpack("<" + fmt, self.take(struct.calcsize("<" + fmt)))[0]

    def u16(self):
        return self.unpack("H")

    def u32(self):
        return self.unpack("I")

    def i32(self):
        return self.unpack("i")

    def u64(self):
        return self.unpack("Q")

    def string(self):
        n = self.unpack("B")
        if n == 0xFF:
            n = self.u16()
            if n == 0xFFFF:
                n = self.u32()
        return self.take(n).decode("utf-8")

    def count(self):
        n = self.u16()
        return self.u32() if n == 0xFFFF else n

    def at_end(self):
        return self.pos == len(self.data)


def named_record(r):
    out = {"version": r.u32(), "items": []}
    for _ in range(r.u32()):
        item_version = r.u32()
        kind = r.u32()
        key = r.string()
        if kind == 12001:
            value = r.i32()
        elif kind == 12002:
            value = r.string()
        elif kind == 12004:
            top, bottom, left, right = (r.i32() for _ in range(4))
            value = {"left": left, "top": top, "right": right, "bottom": bottom}
        elif kind == 12012:
            value = r.unpack("B") != 0
        elif kind == 12006:
            value = r.take(r.u64()).hex()
        elif kind == 12007:
            value = nested_object(r.take(r.u64()))
        else:
            raise ValueError("type %d of %s not expected" % (kind, key))
        out["items"].append({"itemVersion": item_version, "type": kind, "key": key, "value": value})
    return out


class ObjectArchive:
    """The object records of one archive: classes and objects numbered from 1."""

    def __init__(self, r):
        self.r = r
        self.entries = [None]

    def read(self):
        r = self.r
        tag = r.u16()
        if tag == 0xFFFF:
            schema = r.u16()
            name = r.take(r.u16()).decode("ascii")
            self.entries.append(("class", name, schema))
            cls = name
        elif tag & 0x8000:
            kind, cls, schema = self.entries[tag & 0x7FFF]
            assert kind == "class"
        else:
            return {"reference": tag}
        self.entries.append(("object", cls, schema))
        obj = {"class": cls, "schema": schema}
        if cls == "CObList":
            n = r.count()
            obj["count"] = n
            obj["elements"] = []
            for _ in range(n):
                element = self.read()
                obj["elements"].append(element)
                if element.get("unparsed"):
                    break
        elif cls == "MReadOnlyGenerator":
            obj["setVersion"] = r.u32()
            obj["set"] = named_record(r)
            obj["wrapperSchema"] = r.u32()
            obj["wrapper"] = named_record(r)
        else:
            # A class whose own part this reader does not know ends the walk.
            obj["unparsed"] = True
        return obj


def nested_object(data):
    r = Reader(data)
    out = {"marker": r.u32()}
    out["object"] = ObjectArchive(r).read()
    out["consumedAll"] = r.at_end()
    return out


def read_file(data):
    r = Reader(data)
    out = {"selfCheck": crc16_x25(b"123456789")}
    out["signature"] = [r.u32() for _ in range(4)]
    out["signatureOk"] = tuple(out["signature"]) == SIGNATURE
    out["firstBytes"] = data[:16].hex()
    out["version"] = r.u32()
    header = r.u32()
    out["headerLength"] = header
    out["checksum"] = r.u16()
    r.take(header - 2)
    length = r.u32()
    out["payloadLength"] = length
    payload = r.take(length)
    out["atEnd"] = r.at_end()
    out["crc"] = crc16_x25(payload)
    announced = struct.unpack(">I", payload[:4])[0]
    out["zlibHeader"] = payload[4:6].hex()
    record = zlib.decompress(payload[4:])
    out["announcedLength"] = announced
    out["recordLength"] = len(record)
    rr = Reader(record)
    out["dataVersion"] = rr.u32()
    out["headingSchema"] = rr.u32()
    out["heading"] = named_record(rr)
    out["record"] = named_record(rr)
    out["recordConsumedAll"] = rr.at_end()
    return out


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as f:
        print(json.dumps(read_file(f.read())))
