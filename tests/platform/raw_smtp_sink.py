"""An SMTP handler for the mail tests: every message is kept byte for byte as it
arrived after the DATA command, in OUTDIR/<n>.eml, with its envelope in OUTDIR/<n>.env
(the sender on the first line, one recipient per line after it)."""

import os


class RawSink:
    def __init__(self, outdir):
        self.outdir = outdir
        self.count = 0

    @classmethod
    def from_cli(cls, parser, *args):
        if len(args) != 1:
            parser.error("RawSink takes the output folder")
        return cls(args[0])

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.outdir, str(self.count))
        with open(base + ".env.tmp", "w") as env:
            env.write(envelope.mail_from + "\n")
            for rcpt in envelope.rcpt_tos:
                env.write(rcpt + "\n")
        with open(base + ".eml", "wb") as eml:
            eml.write(envelope.original_content)
        os.replace(base + ".env.tmp", base + ".env")
        return "250 OK"
