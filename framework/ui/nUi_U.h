// Window library of the framework.
#pragma once
