#pragma once

// Registers the screens' components for object templates and screen layouts ("PromptUI",
// "TooltipItem", "MainUI", "SetUI", the battle HUD's parts and "GameOverUI"). Call at start-up, before any screen is opened; safe to
// call more than once.
void RegisterScreenComponents();
// The map editor's wave, tower-slot, decoration and attribute panels with their parts; part of
// RegisterScreenComponents.
void RegisterEditorPanelComponents();
