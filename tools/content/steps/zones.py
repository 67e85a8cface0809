"""content/zones/*.yaml: each zone's file, star goals and entries in the manifest. `zone_maps` paints them."""

from pipeline import source
from zones.zone import Zone

AFTER = ("campaign",)
BEFORE = ("data",)


def run(build):
    for document in build.documents("zones"):
        with build.guard():
            document.only("world", "bundle", "looks", "zones")
            for name, look in source.mapping(document.get("looks"), document).items():
                build.declare("look", name, look)
            for number, entry in source.mapping(document.get("zones"), document).items():
                with build.guard(number):
                    zone = Zone(build, int(number), source.mapping(entry, number), document)
                    if build.declare("zone plan", number, zone):
                        build.contribute("data", zone.data(), number)
