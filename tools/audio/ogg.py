"""Trims an Ogg Vorbis stream to any stretch of frames, as the format allows: the decoder drops
what the first packets hold before the first page's frame count (a count short of what they
decode to), and what the last packet holds past the last page's count. Encoded with what
comes before and after, a stretch is coded as it sounds in context, without the cliff a coder
sees at a stream's ends."""

PAGE_HEAD = 27  # bytes before a page's lacing values
PAGE_BODY = 4096  # bytes of packets a page is filled to
HEADERS = 3  # identification, comments, setup


def crc(page):
    """An Ogg page's checksum, its own field taken as zero."""
    value = 0
    for byte in page:
        value = ((value << 8) & 0xFFFFFFFF) ^ _TABLE[(value >> 24) ^ byte]
    return value


def _table():
    out = []
    for byte in range(256):
        r = byte << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else r << 1
        out.append(r & 0xFFFFFFFF)
    return out


_TABLE = _table()


def pages(data):
    """-> [(head (27 bytes), lacing values, body)] of a stream of one logical stream."""
    out, pos = [], 0
    while pos < len(data):
        if data[pos:pos + 4] != b"OggS" or pos + PAGE_HEAD > len(data):
            raise ValueError("not an Ogg stream")
        count = data[pos + 26]
        lacing = data[pos + PAGE_HEAD:pos + PAGE_HEAD + count]
        body = pos + PAGE_HEAD + count
        out.append((data[pos:pos + PAGE_HEAD], lacing, data[body:body + sum(lacing)]))
        pos = body + sum(lacing)
    return out


def page(head, sequence, granule, packets, last=False):
    """A page of whole packets, its number, frame count and checksum set; head gives the rest."""
    lacing = bytearray()
    for p in packets:
        lacing += bytes([255] * (len(p) // 255) + [len(p) % 255])
    if len(lacing) > 255:
        raise ValueError("packets too long for one page")
    out = bytearray(head[:PAGE_HEAD]) + lacing + b"".join(packets)
    out[5] = 0x04 if last else 0
    out[6:14] = granule.to_bytes(8, "little", signed=True)
    out[18:22] = sequence.to_bytes(4, "little")
    out[22:26] = bytes(4)
    out[26] = len(lacing)
    out[22:26] = crc(out).to_bytes(4, "little")
    return bytes(out)


def _bits(packet, at, count):
    """count bits from bit at, as Vorbis packs them: low bits first."""
    value = 0
    for i in range(count):
        k = at + i
        value |= ((packet[k >> 3] >> (k & 7)) & 1) << i
    return value


def block_sizes(identification):
    return 1 << (identification[28] & 15), 1 << (identification[28] >> 4)


def mode_flags(setup):
    """The long-block flag of each mode. The modes close the setup header, after everything of
    variable length, so they are read back from its framing bit: 41 bits each with window and
    transform types zero, as far as they go, and the count in the 6 bits before them (the most
    that such a count matches: a few bits of the first mode can pass for a smaller one)."""
    end = len(setup) * 8 - 1
    while end >= 0 and not _bits(setup, end, 1):
        end -= 1
    flags, at, counts = [], end, []
    while at - 41 - 6 >= 0 and len(flags) < 64:
        start = at - 41
        if _bits(setup, start + 1, 16) or _bits(setup, start + 17, 16) \
                or _bits(setup, start + 33, 8) > 63:
            break
        flags.insert(0, _bits(setup, start, 1))
        at = start
        if _bits(setup, at - 6, 6) + 1 == len(flags):
            counts.append(len(flags))
    if not counts:
        raise ValueError("cannot read the stream's modes")
    return flags[len(flags) - counts[-1]:]


class Stream:
    """A stream read into its header pages and audio packets, with the frames decoded once
    each packet is."""

    def __init__(self, data):
        self.header_pages, self.packets, self.ends = [], [], []
        packet, count, head = bytearray(), 0, None
        sizes = flags = previous = None
        at = 0
        for head, lacing, body in pages(data):
            in_headers = count < HEADERS
            if in_headers:
                self.header_pages.append(bytes(head) + bytes(lacing) + bytes(body))
            offset = 0
            for length in lacing:
                packet += body[offset:offset + length]
                offset += length
                if length == 255:
                    continue  # the packet goes on
                if count == 0:
                    sizes = block_sizes(packet)
                elif count == 2:
                    flags = mode_flags(packet)
                elif count >= HEADERS:
                    if in_headers:
                        raise ValueError("the audio begins on a page of the headers")
                    size = sizes[flags[_bits(packet, 1, (len(flags) - 1).bit_length())]]
                    if previous is not None:
                        at += (previous + size) // 4
                    previous = size
                    self.packets.append(bytes(packet))
                    self.ends.append(at)
                count += 1
                packet = bytearray()
            granule = int.from_bytes(head[6:14], "little", signed=True)
            if self.packets and granule not in (-1, self.ends[-1]) and not head[5] & 0x04:
                raise ValueError(f"a page ends at frame {granule}, its packets at {at}")
        if len(self.packets) < 2:
            raise ValueError("the stream holds too few packets")
        self.head = head

    def opening(self):
        """The frames the first page can give: the first packet only primes the decoder."""
        return self.ends[1]

    def trimmed(self, lead, frames):
        """The stream decoding to its frames lead to lead + frames."""
        if lead > self.opening():
            raise ValueError(f"the stream opens with {self.opening()} frames, fewer than {lead}")
        last = next((i for i, e in enumerate(self.ends) if e - lead >= frames), None)
        if last is None or last < 1:
            raise ValueError(f"the stream holds fewer than {lead + frames} frames")
        out = bytearray(b"".join(self.header_pages))
        sequence = len(self.header_pages)  # the pages are numbered on from the headers'
        # the first page ends with the second packet, its count short by the lead
        groups, group, size = [[0, 1]], [], 0
        for i in range(2, last + 1):
            if group and (size + len(self.packets[i]) > PAGE_BODY):
                groups.append(group)
                group, size = [], 0
            group.append(i)
            size += len(self.packets[i])
        if group:
            groups.append(group)
        for n, group in enumerate(groups):
            end = n == len(groups) - 1
            granule = frames if end else self.ends[group[-1]] - lead
            out += page(self.head, sequence + n, granule, [self.packets[i] for i in group], end)
        return bytes(out)
