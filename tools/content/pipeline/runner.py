"""Finds the steps, runs them in order, then makes the files they asked for.

A step is a module in steps/ with a function `run(build)`. It may name other steps in `AFTER` and `BEFORE`.
"""

import concurrent.futures
import graphlib
import hashlib
import importlib
import json
import pkgutil

import steps

from .cache import Cache
from .context import Build
from .outputs import Outputs


def find_steps():
    modules = {
        each.name: importlib.import_module(f"steps.{each.name}") for each in pkgutil.iter_modules(steps.__path__)
    }
    modules = {name: module for name, module in modules.items() if hasattr(module, "run")}
    order = graphlib.TopologicalSorter()
    for name, module in modules.items():
        order.add(name, *getattr(module, "AFTER", ()))
        for later in getattr(module, "BEFORE", ()):
            order.add(later, name)
    return {name: modules[name] for name in order.static_order() if name in modules}


def plan_content(source, settings, cache, code=None, only=None):
    """Runs the steps, all or `only` those named, and writes nothing. Names are not resolved yet."""
    build = Build(source, settings, Cache(cache), code)
    for name, step in find_steps().items():
        if only is None or name in only:
            with build.guard():
                step.run(build)
    return build


def build_content(source, output, work, settings_path, cache, code=None, only=None):
    build = plan_content(source, json.loads(settings_path.read_text()), cache, code, only)
    build.resolve_names()
    outputs = Outputs(output, work)
    try:
        for path, data in build.files.items():
            key = hashlib.sha256(data).hexdigest()
            if not outputs.is_current(path, key):
                outputs.write(path, key, data)
        _run_jobs(build, outputs)
        if not build.errors:
            outputs.remove_all_but(build.claimed)
    finally:
        outputs.save()
    return build


def _run_jobs(build, outputs):
    def deliver(job, results):
        for path, data in zip(job.paths, results, strict=True):
            outputs.write(path, job.key, data)

    pending = []
    for job in build.jobs:
        if all(outputs.is_current(path, job.key) for path in job.paths):
            continue
        if results := build.cache.get(job.key):
            deliver(job, results)
        else:
            pending.append(job)
    if not pending:
        return
    with concurrent.futures.ProcessPoolExecutor() as pool:
        futures = [pool.submit(_make, build.cache, job) for job in pending]
        for job, future in zip(pending, futures):
            with build.guard(job.where):
                deliver(job, future.result())


def _make(cache, job):
    def results():
        made = job.function(*job.arguments)
        return [
            each.encode() if isinstance(each, str) else bytes(each)
            for each in (made if isinstance(made, (list, tuple)) else [made])
        ]

    return cache.remember(job.key, results)
