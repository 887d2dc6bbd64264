// Writes FOLDER/sw.js from the template: the list of the page's files and a version that is
// their digest, so every build that changes a file gets a cache of its own.
// Usage: node make-service-worker.mjs TEMPLATE FOLDER
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [template, folder] = process.argv.slice(2);
const files = ["./", "index.html", "tarnvale.js", "tarnvale.wasm", "tarnvale.data",
  "manifest.webmanifest", "Icon192.png", "Icon512.png"];
const digest = createHash("sha256");
for (const file of files.slice(1)) digest.update(readFileSync(join(folder, file)));
const version = digest.digest("hex").slice(0, 16);
const text = readFileSync(template, "utf8")
  .replace("@VERSION@", version)
  .replace("@FILES@", JSON.stringify(files));
writeFileSync(join(folder, "sw.js"), text);
